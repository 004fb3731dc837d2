#include "assets.h"

const char* const ProgramIcon = ":/ohmira/ohmira.svg";
const char* const DividerPictureI1 = ":/ohmira/divider_i1.svg";
const char* const DividerPictureIin = ":/ohmira/divider_iin.svg";
const char* const CircuitPictures[4] = {":/ohmira/divider_i1.svg", ":/ohmira/circuit_rload.svg",
                                        ":/ohmira/circuit_feedback.svg",
                                        ":/ohmira/circuit_adjust.svg"};
const char* const ManualPage = "qrc:/ohmira/manual/README.md";

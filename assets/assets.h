#pragma once

// Resource paths of the pictures compiled into the window program (Qt resource system).

// The program's icon.
extern const char* const ProgramIcon;
// The loaded divider with its input current named I1 (divider design tab).
extern const char* const DividerPictureI1;
// The same divider with its input current named IIN (divider calculator tab).
extern const char* const DividerPictureIin;
// The pictures of the circuits of the tolerance and yield tabs, in the order of their circuit
// list: the loaded divider (DividerPictureI1), the divider into a load resistor, the regulator
// with its reference at FB, the one with its reference between OUT and ADJ.
extern const char* const CircuitPictures[4];
// The program's manual, the README, with the pictures of docs/ beside it.
extern const char* const ManualPage;

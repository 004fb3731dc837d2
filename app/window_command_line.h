#pragma once

#include <optional>
#include <string>

#include "translation.h"

// What `ohmira` is asked for on its command line. Its own options are read as ohmira-cli reads
// its own, with the same usage errors (an unknown option, an option given twice, a language
// other than cs or en); Qt's own options (-platform, -style, -geometry, …) are left to Qt.
struct WindowCommand {
    enum class Action { Open, Help, Version, UsageError };
    Action action = Action::Open;
    bool reset = false;                // --reset: start as the first time
    std::optional<Language> language;  // --lang
    bool placeGiven = false;           // Qt's -geometry with a place ("+10+20"), which Qt applies
    std::string text;                  // the help, or the usage error's lines, each with "\n"
};

// Reads `argv`; the help and the usage errors speak `language`.
WindowCommand ReadWindowCommandLine(int argc, const char* const* argv, Language language);

// The version line of --version.
std::string WindowVersionText();

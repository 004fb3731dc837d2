/*
 * Resets SIGPIPE to its default action, as an ignored signal stays ignored across exec.
 */
#include <csignal>

#include "console.h"

void PrepareConsole() { std::signal(SIGPIPE, SIG_DFL); }

#pragma once

// Where the window program's few words on the command line (--help, --version, a usage error)
// go: a window program of Windows has no standard output of its own unless it is redirected, so
// it writes to the console that it was started from. Elsewhere standard output is always there.
void UseStartingConsole();

#include <windows.h>

#include "console.h"

// Without a reader, a write fails with EPIPE, which StandardOutput ends quietly.
void PrepareConsole() { SetConsoleOutputCP(CP_UTF8); }

#include <windows.h>

#include "console.h"

// Without a reader, a write fails with EPIPE, which StandardOutput ends quietly.
void PrepareConsole() { SetConsoleOutputCP(CP_UTF8); }

// The C runtime's descriptors tell nothing of how they were opened.
bool OpenForReadingOnly(int /*descriptor*/) { return false; }

// Its pipes and consoles always wait for the reader.
bool WaitUntilWritable(int /*descriptor*/) { return false; }

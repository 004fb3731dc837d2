// The Windows console shows what a program prints in its own code page; ohmira-cli prints UTF-8
// (its code page, from its manifest), so the console is switched to UTF-8 before main runs.
#include <windows.h>

namespace {
[[maybe_unused]] const bool ConsoleInUtf8 = SetConsoleOutputCP(CP_UTF8) != 0;
}

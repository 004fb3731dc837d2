#include <windows.h>

#include <cstdio>

#include "starting_console.h"

void UseStartingConsole() {
    // A pipe or a file that the output was redirected to is there already.
    const bool outputThere = GetStdHandle(STD_OUTPUT_HANDLE) != nullptr;
    const bool errorThere = GetStdHandle(STD_ERROR_HANDLE) != nullptr;
    if (outputThere && errorThere) return;
    // Started from no console (by a shortcut, say): there is nobody to tell.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    SetConsoleOutputCP(CP_UTF8);
    if (!outputThere) std::freopen("CONOUT$", "w", stdout);
    if (!errorThere) std::freopen("CONOUT$", "w", stderr);
}

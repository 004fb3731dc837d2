#pragma once

// Readies the process for writing ohmira-cli's output, each system its own way: on POSIX
// systems a pipe without a reader ends the program quietly, even where the parent had that
// signal ignored; the Windows console is switched to UTF-8, the program's code page.
void PrepareConsole();

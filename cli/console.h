#pragma once

// Readies the process for writing ohmira-cli's output, each system its own way: on POSIX
// systems a pipe without a reader ends the program quietly, even where the parent had that
// signal ignored; the Windows console is switched to UTF-8, the program's code page.
void PrepareConsole();

// Whether `descriptor` is open, but for reading only: writing to it fails as to a closed one.
bool OpenForReadingOnly(int descriptor);

// Waits until `descriptor`, which a write found full and set not to wait, takes more; false
// where the system cannot wait for it.
bool WaitUntilWritable(int descriptor);

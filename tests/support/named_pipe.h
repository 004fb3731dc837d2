#pragma once

#include <string>

// A named pipe for the tests that offer one where a file is wanted: only POSIX systems have
// them in the file system, so elsewhere none is made and the test says why it skips.
#ifdef _WIN32
inline bool MakeNamedPipe(const std::string&) { return false; }
#else
#include <sys/stat.h>
inline bool MakeNamedPipe(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }
#endif

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// Reading a file without ever waiting, each system its own way: a file that has nothing to give
// now (a device that waits for data, such as /proc/kmsg, which calls itself a regular file) is
// a file that cannot be read.

// Up to `limit` bytes from the start of the regular file at `path`; nothing when it cannot be
// opened, is no regular file once open, or a read fails or would wait.
std::optional<std::string> ReadWithoutWaiting(const std::filesystem::path& path, std::size_t limit);

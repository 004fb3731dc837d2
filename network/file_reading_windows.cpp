#include <fstream>

#include "file_reading.h"

// Windows has no regular files that wait for data.
std::optional<std::string> ReadWithoutWaiting(const std::filesystem::path& path,
                                              std::size_t limit) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string content(limit, '\0');
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    if (file.bad()) return std::nullopt;
    content.resize(static_cast<std::size_t>(file.gcount()));
    return content;
}

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "file_reading.h"

namespace {

// Closes the descriptor however the reading ends.
class Descriptor {
  public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return descriptor_; }

  private:
    int descriptor_;
};

}  // namespace

std::optional<std::string> ReadWithoutWaiting(const std::filesystem::path& path,
                                              std::size_t limit) {
    // Not to wait: neither to open (a named pipe would wait for a writer) nor to read.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return std::nullopt;
    struct stat facts {};
    if (fstat(file.Get(), &facts) != 0 || !S_ISREG(facts.st_mode)) return std::nullopt;
    std::string content(limit, '\0');
    std::size_t filled = 0;
    while (filled < limit) {
        const ssize_t read = ::read(file.Get(), content.data() + filled, limit - filled);
        if (read == 0) break;
        if (read > 0) {
            filled += static_cast<std::size_t>(read);
        } else if (errno != EINTR) {
            return std::nullopt;  // EAGAIN too: nothing to give now
        }
    }
    content.resize(filled);
    return content;
}

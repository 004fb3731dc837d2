#include <fcntl.h>
#include <poll.h>

#include <cerrno>
#include <csignal>

#include "console.h"

void PrepareConsole() { std::signal(SIGPIPE, SIG_DFL); }

bool OpenForReadingOnly(int descriptor) {
    const int flags = fcntl(descriptor, F_GETFL);
    return flags != -1 && (flags & O_ACCMODE) == O_RDONLY;
}

bool WaitUntilWritable(int descriptor) {
    pollfd wanted{descriptor, POLLOUT, 0};
    int ready = 0;
    do {
        ready = poll(&wanted, 1, -1);
    } while (ready == -1 && errno == EINTR);
    return ready == 1 && (wanted.revents & POLLOUT) != 0;
}

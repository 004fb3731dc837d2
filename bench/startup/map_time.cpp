// Starts a program on the X display and prints the milliseconds until its first top-level
// window is mapped, then ends the program: the time on the clock, and the time the program ran
// on a processor until then, which a busy machine changes less.
// Usage: ohmira_map_time PROGRAM [ARGUMENTS...]
// Exit status 1 when the display cannot be opened, the program cannot start or no window is
// mapped within ten seconds.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto Patience = std::chrono::seconds(10);

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// Asks the server for the creation and mapping of every window on the root window.
void WatchTopLevelWindows(xcb_connection_t* connection) {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_request_check(connection, cookie));
}

enum class Wait { Mapped, ProgramEnded, TimedOut };

// Waits for a MapNotify until `deadline`, or until `child` ends (it is then reaped).
Wait WaitForMap(xcb_connection_t* connection, pid_t child, Clock::time_point deadline) {
    constexpr int LookAtTheChildEveryMs = 50;
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline && !xcb_connection_has_error(connection)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped) return Wait::Mapped;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) return Wait::ProgramEnded;
        poll(&watched, 1, LookAtTheChildEveryMs);
    }
    return Wait::TimedOut;
}

// Milliseconds that `process` has run on a processor so far (the scheduler's count, in ns).
double ProcessorMs(pid_t process) {
    std::ifstream counts("/proc/" + std::to_string(process) + "/schedstat");
    double nanoseconds = 0;
    counts >> nanoseconds;
    return nanoseconds / 1e6;
}

// The display's connection; a busy server now and then refuses one, so it is tried again for a
// while before giving up.
Connection Connect() {
    constexpr int Tries = 50;
    for (int tried = 1;; ++tried) {
        Connection connection(xcb_connect(nullptr, nullptr));
        if (!xcb_connection_has_error(connection.get()) || tried == Tries) return connection;
        usleep(20000);
    }
}

void End(pid_t child) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const Connection connection = Connect();
    if (const int error = xcb_connection_has_error(connection.get())) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "cannot open the display %s (xcb error %d)\n",
                     display ? display : "(none)", error);
        return 1;
    }
    WatchTopLevelWindows(connection.get());
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    const Wait result = WaitForMap(connection.get(), child, start + Patience);
    const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start);
    const double processor = result == Wait::Mapped ? ProcessorMs(child) : 0;
    if (result != Wait::ProgramEnded) End(child);
    if (result != Wait::Mapped) {
        std::fprintf(stderr, "no window was mapped\n");
        return 1;
    }
    std::printf("%.1f %.1f\n", elapsed.count(), processor);
    return 0;
}

// Runs a program with its standard output set up as a test needs it, which a shell cannot do:
//   output_launcher sigpipe-blocked PROGRAM ARGS...  SIGPIPE blocked, so that a write to a pipe
//                                                   without a reader fails with EPIPE, as every
//                                                   such write does on Windows
//   output_launcher nonblocking PROGRAM ARGS...      standard output set not to wait, so that a
//                                                   write to a full pipe fails with EAGAIN
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: output_launcher sigpipe-blocked|nonblocking PROGRAM ARGS...\n", stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "sigpipe-blocked") == 0) {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        sigprocmask(SIG_BLOCK, &pipe, nullptr);
    } else if (std::strcmp(argv[1], "nonblocking") == 0) {
        fcntl(STDOUT_FILENO, F_SETFL, fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
    } else {
        std::fprintf(stderr, "output_launcher: no mode %s\n", argv[1]);
        return 2;
    }
    execv(argv[2], argv + 2);
    std::perror(argv[2]);
    return 127;
}

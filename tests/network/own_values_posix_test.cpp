// What only POSIX systems have: devices and named pipes among the files that may be chosen.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <thread>

#include "own_values.h"
#include "read_file_text_fixture.h"

namespace {

TEST_F(ReadFileTextTest, RefusesADeviceOrAPipeWithoutOpeningIt) {
    EXPECT_EQ(MessageOf(ReadFileText("/dev/zero", "zero")), "„zero“ není obyčejný soubor");

    // Opening a named pipe for reading waits for a writer; should the read wait, a writer
    // ends it, and the test fails instead of hanging.
    const std::filesystem::path pipe = folder_ / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    auto read = std::async(std::launch::async, [&] { return ReadFileText(pipe.string(), "pipe"); });
    if (read.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "waited for a writer of the pipe";
        std::ofstream{pipe};
    }
    EXPECT_EQ(MessageOf(read.get()), "„pipe“ není obyčejný soubor");
}

// /proc/kmsg calls itself a regular file of no bytes, and a read of it waits for the kernel's
// next message: a file that has nothing to give now cannot be read, and nothing waits. Should
// the read wait, the test fails, and the reading thread is left to the end of the process.
TEST_F(ReadFileTextTest, AFileThatWouldWaitForDataIsNotWaitedFor) {
    if (access("/proc/kmsg", R_OK) != 0) GTEST_SKIP() << "/proc/kmsg is readable only by root";
    std::promise<std::variant<std::string, Message>> promise;
    auto read = promise.get_future();
    std::thread([&promise] { promise.set_value(ReadFileText("/proc/kmsg", "kmsg")); }).detach();
    if (read.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "waited for data from /proc/kmsg";
        std::_Exit(1);
    }
    const auto result = read.get();
    // The kernel may have had messages waiting, which are text to be read.
    if (std::holds_alternative<Message>(result)) {
        EXPECT_EQ(MessageOf(result), "Soubor „kmsg“ nelze přečíst");
    }
}

}  // namespace

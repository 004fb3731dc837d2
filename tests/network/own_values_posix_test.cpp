// What only POSIX systems have: devices and named pipes among the files that may be chosen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <future>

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

}  // namespace

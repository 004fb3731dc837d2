/*
 * Gives each test a fresh folder under GoogleTest's temp directory, writes its input files there
 * and turns a read's outcome into text to compare.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <variant>

#include "own_values.h"

// Each test writes its files into a folder of its own, so that tests run side by side never
// meet in one.
class ReadFileTextTest : public testing::Test {
  protected:
    void SetUp() override {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::random_device random;
        do {
            // create_directory is false when the folder already exists, so a taken name draws
            // another number; other failures throw.
            folder_ = std::filesystem::path(testing::TempDir()) /
                      ("own_values_" + test + "_" + std::to_string(random()));
        } while (!std::filesystem::create_directory(folder_));
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& content) {
        const std::filesystem::path path = folder_ / name;
        // Binary mode keeps line ends as given; the temporary stream closes at the end of this
        // statement, before the path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    static std::string MessageOf(const std::variant<std::string, Message>& read) {
        const auto* message = std::get_if<Message>(&read);
        return message ? message->text : "no message";
    }

    std::filesystem::path folder_;
};

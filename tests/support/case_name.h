#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

// A row of a table of cases that carries its own name.
template <typename Case>
concept NamedCase = requires(const Case& row) {
    { row.name } -> std::convertible_to<std::string>;
};

// Names each row of a table of cases after its `name`.
template <NamedCase Case>
std::string CaseName(const testing::TestParamInfo<Case>& row) {
    return row.param.name;
}

// Tables of cases live in their test file's unnamed namespace; declared in the same one, this
// lets GoogleTest print a failing row by its name instead of its bytes.
namespace {
template <NamedCase Case>
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}
}  // namespace

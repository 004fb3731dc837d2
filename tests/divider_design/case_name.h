#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each row of a table of cases after its `name`.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& row) {
    return row.param.name;
}

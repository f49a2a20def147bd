#pragma once

// The bytes of a fixture under tests/data, named by its path there
// ("figure/example.txt"); a file that does not read fails the test.

#include <string>

#include <gtest/gtest.h>

#include "core/file_io.h"

namespace quiltmark::testing {

inline std::string FixtureBytes(const std::string& path) {
    std::string bytes, error;
    EXPECT_TRUE(ReadFileBytes(std::string(QUILTMARK_TEST_DATA) + "/" + path, bytes, error)) << error;
    return bytes;
}

}  // namespace quiltmark::testing

#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

/// The bytes of a save file kept beside the tests (tests/saved_games/data).
inline std::string SaveFixture(const std::string& name)
{
    std::ifstream in(std::string(KVORREL_SOURCE_DIR) + "/tests/saved_games/data/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support

#pragma once
// Reading a whole file back in a test.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

/// The file's bytes, or "" when it cannot be opened.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace testing_support

// Reads the system's own files of NAME="value" lines.
#pragma once

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>

namespace Nimbrook {

// Empty when the file or the name is not there.
inline std::string readSystemVariable(const std::filesystem::path& file, const std::string& name) {
    std::ifstream lines(file);
    std::string value;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(name + "=")) continue;
        std::istringstream(line.substr(name.size() + 1)) >> std::quoted(value);
    }
    return value;
}

}  // namespace Nimbrook

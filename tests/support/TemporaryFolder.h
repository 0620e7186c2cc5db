// A fresh folder that is removed, with all it holds, at the end of the test.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "drive/ScratchFolder.h"

namespace Nimbrook {

class TemporaryFolder : public ScratchFolder {
public:
    // Gives the file's whole path.
    std::filesystem::path write(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories((path() / name).parent_path());
        std::ofstream(path() / name, std::ios::binary) << content;
        return path() / name;
    }

    // Empty when there is no such file.
    std::string read(const std::string& name) const {
        std::ifstream file(path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

}  // namespace Nimbrook

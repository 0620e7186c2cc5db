// A fresh folder that is removed with all it holds.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Nimbrook {

// Holds sole ownership of one folder under the system's temporary directory, from construction
// until the destructor.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp overwrites the six X's in place, so `name` must be a writable string.
        auto name = (std::filesystem::temp_directory_path() / "nimbrook-XXXXXX").string();
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        path_ = name;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code, remove_all reports a failed removal here instead of throwing out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Nimbrook

// Whole files in one folder, which is made when first written to. Nothing here throws: a failure
// is logged and reported. It holds no state, so any thread may use it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbrook {

class Folder {
public:
    explicit Folder(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }
    bool exists(std::string_view name) const;
    // The names of what it holds, sorted.
    std::vector<std::string> list() const;
    // In bytes; 0 when there is no such file.
    std::uintmax_t size(std::string_view name) const;

    // None when the file is missing, cannot be read, or is far larger than any that we write.
    std::optional<std::string> read(std::string_view name) const;
    // All or nothing, and on the disk when it returns: a power cut leaves the old or the new file.
    bool write(std::string_view name, std::string_view content) const;
    // Adds one line, on the disk when it returns. A last line that was cut short is ended first.
    bool appendLine(std::string_view name, std::string_view line) const;

    bool rename(std::string_view name, std::string_view newName) const;
    bool remove(std::string_view name) const;
    // Removes, in it and below, the drafts of writes that never ended because the copy of the app
    // that made them was killed or lost its power. Those of a copy that still runs stay.
    void removeAbandonedDrafts() const;
    // Moves an unreadable file to `<name>.unreadable-<n>`, and logs that with the reason.
    bool setAside(std::string_view name, std::string_view reason) const;

private:
    std::filesystem::path path_;
};

}  // namespace Nimbrook

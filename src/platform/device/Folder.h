// Whole files in one folder, which is made when first written to. Nothing here throws: a failure
// is logged and reported. It holds no state, so any thread may use it.
//
// It reads and writes only regular files, and never follows a symbolic link: whatever else stands
// in a file's place is unreadable, and a write sets it aside first.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbrook {

class Folder {
public:
    // The largest file that is read: its writers keep theirs within it.
    static constexpr std::uintmax_t largestFile = 16 << 20;

    explicit Folder(std::filesystem::path path) : path_(std::move(path)) {}

    // A folder inside this one. Whatever stands in its place that is not a folder is set aside.
    Folder subfolder(std::string_view name) const;

    const std::filesystem::path& path() const { return path_; }
    // Also true for a link or anything else that stands there.
    bool exists(std::string_view name) const;
    // The names of what it holds, sorted.
    std::vector<std::string> list() const;
    // In bytes; 0 when there is no such file.
    std::uintmax_t size(std::string_view name) const;

    // None when the file is missing, cannot be read, or is larger than `largestFile`.
    std::optional<std::string> read(std::string_view name) const;
    // A file's content as it stood when it was mapped, read from the system's cache as it is
    // looked at rather than copied, so that a long file costs little more to look through than a
    // short one. Another write to the file may or may not show in it.
    class Mapping {
    public:
        Mapping(Mapping&& other) noexcept;
        Mapping& operator=(Mapping&&) = delete;
        ~Mapping();
        std::string_view text() const { return text_; }

    private:
        friend class Folder;
        explicit Mapping(std::string_view text) : text_(text) {}
        std::string_view text_;
    };
    // As `read`.
    std::optional<Mapping> map(std::string_view name) const;

    // A whole new content, on the disk beside the file and not yet in its place. One that is never
    // put there is removed.
    class Draft {
    public:
        Draft(Draft&& other) noexcept;
        Draft& operator=(Draft&&) = delete;
        ~Draft();
        // Replaces the file at once. This needs no room on the disk.
        bool commit();

    private:
        friend class Folder;
        Draft(std::filesystem::path folder, std::string name, std::filesystem::path draft);

        std::filesystem::path folder_;
        std::string name_;
        std::filesystem::path draft_;
    };
    // None when it cannot be written, as on a full disk; the file is untouched either way.
    std::optional<Draft> draft(std::string_view name, std::string_view content) const;
    // All or nothing, and on the disk when it returns: a power cut leaves the old or the new file.
    bool write(std::string_view name, std::string_view content) const;
    // Adds one line, on the disk when it returns. A line that cannot be written whole, for want of
    // room or because the power went, is cut off again, at once or by the next call.
    bool appendLine(std::string_view name, std::string_view line) const;
    // Puts `with` in the place of the file's end from byte `from` on, which must still be `was`
    // (the file is `from + was.size()` bytes long), and is on the disk when it returns. Costs what
    // the end holds, not the file. An end that cannot be written whole is put back as it was; a
    // power cut may leave it part written, which only its reader can tell and mend, but never
    // longer than `from` and the longer of the two.
    bool replaceEnd(std::string_view name, std::uintmax_t from, std::string_view was,
                    std::string_view with) const;

    bool rename(std::string_view name, std::string_view newName) const;
    bool remove(std::string_view name) const;
    // Removes, in it and below, the drafts of writes that never ended because the copy of the app
    // that made them was killed or lost its power. Those of a copy that still runs stay.
    void removeAbandonedDrafts() const;
    // Moves an unreadable file to `<name>.unreadable-<n>`, and logs that with the reason.
    bool setAside(std::string_view name, std::string_view reason) const;

private:
    // Sets aside a link or anything else that is not a regular file in the place of `name`.
    bool clearPlaceOf(std::string_view name) const;

    std::filesystem::path path_;
};

}  // namespace Nimbrook

/*
 * Reads, maps and writes files by name inside one folder, with descriptors held by OpenFile. A
 * full write goes through a draft beside the file: written, synced, then renamed into place, so a
 * reader sees the old or the new content. appendLine() and replaceEnd() change the file itself and
 * undo what they could not finish. Failures travel through errno to fail(), which logs the reason,
 * so errno must survive from the failing call until then.
 */
#include "platform/device/Folder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <utility>

#include "platform/base/Log.h"

namespace Nimbrook {
namespace {

namespace fs = std::filesystem;

// Shared by draftOf() and writerOf(), which must agree on the form of the name for abandoned
// drafts to be found.
constexpr std::string_view draftEnding = ".tmp";

// "<name>.<process id>.tmp"
std::string draftOf(const fs::path& file) {
    // Process 4242 writing "device-id" uses "device-id.4242.tmp".
    return fmt::format("{}.{}{}", file.string(), ::getpid(), draftEnding);
}

// The process that wrote a draft, if the name is one.
std::optional<pid_t> writerOf(std::string_view name) {
    // "notes.4242.tmp" gives 4242; "notes.tmp" and "notes.b12.tmp" give none.
    if (!name.ends_with(draftEnding)) return std::nullopt;
    name.remove_suffix(draftEnding.size());
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    pid_t writer = 0;
    const auto digits = name.substr(dot + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
    // The whole part must be a number that fits. Zero and negative ones are refused because kill()
    // takes them for groups of processes.
    if (error != std::errc() || end != digits.data() + digits.size() || writer <= 0)
        return std::nullopt;
    return writer;
}

// When opening fails, so does every later call, and errno keeps the first reason.
class OpenFile {
public:
    // O_NONBLOCK keeps the opening of a pipe from waiting for its other end; regularSize() then
    // turns the pipe down. O_CLOEXEC keeps the descriptor out of the programs that the app starts.
    OpenFile(const fs::path& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    // What is open is a regular file, and how long it is.
    std::optional<std::uintmax_t> regularSize() const {
        // Asks about the open descriptor, not the path, so the answer holds for the very file that
        // is then read or written.
        struct stat facts {};
        if (descriptor_ < 0 || ::fstat(descriptor_, &facts) != 0) return std::nullopt;
        if (S_ISREG(facts.st_mode)) return facts.st_size;
        errno = EINVAL;
        return std::nullopt;
    }

    // Fills the whole of `bytes` or fails: a file that has become shorter in the meantime counts
    // as unreadable.
    bool read(std::string& bytes, std::uintmax_t offset = 0) const {
        return descriptor_ >= 0 && ::pread(descriptor_, bytes.data(), bytes.size(),
                                           static_cast<off_t>(offset)) == std::ssize(bytes);
    }

    // Goes on after a partial write or an interrupting signal. Empty content succeeds if the file
    // is open.
    bool write(std::string_view bytes) const {
        while (descriptor_ >= 0 && !bytes.empty()) {
            const auto written = ::write(descriptor_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return descriptor_ >= 0;
    }

    // Like write(), but at a given place, which moves on with each part written.
    bool writeAt(std::string_view bytes, std::uintmax_t offset) const {
        while (descriptor_ >= 0 && !bytes.empty()) {
            const auto written =
                ::pwrite(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written), offset += written;
        }
        return descriptor_ >= 0;
    }

    // All of it, read-only, its pages fetched at once.
    void* map(std::uintmax_t length) const {
        return descriptor_ < 0
                   ? MAP_FAILED
                   : ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor_, 0);
    }

    bool truncate(std::uintmax_t length) const {
        return descriptor_ >= 0 && ::ftruncate(descriptor_, static_cast<off_t>(length)) == 0;
    }

    bool sync() const { return descriptor_ >= 0 && ::fsync(descriptor_) == 0; }

    // Where the last whole line of a file of `length` bytes ends: 0 if it has none.
    std::uintmax_t endOfWholeLines(std::uintmax_t length) const {
        // Looks backwards a block at a time, so a long file costs little. With 5000 bytes and the
        // last newline at byte 4499, the first block starts at 904, the newline is at 3595 in it,
        // and the result is 4500.
        constexpr std::uintmax_t block = 4096;
        std::string bytes;
        for (auto end = length; end > 0;) {
            const auto start = end > block ? end - block : 0;
            bytes.resize(end - start);
            // When the end cannot be read, the full length is returned, so that the caller cuts
            // nothing off.
            if (!read(bytes, start)) return length;
            if (const auto newline = bytes.rfind('\n'); newline != bytes.npos) {
                return start + newline + 1;
            }
            end = start;
        }
        return 0;
    }

private:
    int descriptor_;
};

std::string reasonOf(int error) {
    // Opening with O_NOFOLLOW gives ELOOP when a symbolic link stands at the path.
    if (error == ELOOP) return "it is a link";
    if (error == EINVAL) return "it is not a regular file";
    if (error == ESTALE) return "it changed since it was read";
    return std::generic_category().message(error);
}

// Reads errno, so it has to come before any clean-up call that could change it. Returning false
// lets callers write `return fail(...)`.
bool fail(std::string_view action, const fs::path& file) {
    Log::warning("cannot {} {}: {}", action, file.string(), reasonOf(errno));
    return false;
}

void makeFolderOf(const fs::path& file) {
    // The error is dropped: if the folder is not there, opening the file in it fails next and is
    // logged.
    std::error_code reportedByTheWrite;
    fs::create_directories(file.parent_path(), reportedByTheWrite);
}

fs::file_status placeOf(const fs::path& file) {
    std::error_code missing;
    // Looks at a link itself rather than at its target, so a link that leads nowhere still counts
    // as something standing there.
    return fs::symlink_status(file, missing);
}

}  // namespace

Folder Folder::subfolder(std::string_view name) const {
    const auto place = placeOf(path_ / name);
    if (fs::exists(place) && !fs::is_directory(place)) {
        // The result is not checked: if the move fails, the folder is returned all the same and
        // later writes into it report their own failure.
        setAside(name, fs::is_symlink(place) ? "it is a link" : "it is not a folder");
    }
    return Folder(path_ / name);
}

bool Folder::exists(std::string_view name) const {
    return fs::exists(placeOf(path_ / name));
}

std::vector<std::string> Folder::list() const {
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the loop, so a missing folder gives an empty list.
    for (fs::directory_iterator entry(path_, error), end; entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::uintmax_t Folder::size(std::string_view name) const {
    struct stat facts {};
    if (::lstat((path_ / name).c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) return 0;
    return facts.st_size;
}

std::optional<std::string> Folder::read(std::string_view name) const {
    // A missing file is an ordinary case and is not logged, unlike the failures below.
    if (!exists(name)) return std::nullopt;
    const OpenFile in(path_ / name, O_RDONLY | O_NOFOLLOW);
    const auto bytes = in.regularSize();
    // The limit is 16777216 bytes, and a file of exactly that size is still read.
    if (bytes && *bytes > Folder::largestFile) {
        errno = EFBIG;
    } else if (std::string text(bytes.value_or(0), '\0'); bytes && in.read(text)) {
        return text;
    }
    fail("read", path_ / name);
    return std::nullopt;
}

// Leaves the other one empty, so that only one of the two unmaps the pages.
Folder::Mapping::Mapping(Mapping&& other) noexcept : text_(std::exchange(other.text_, {})) {}

Folder::Mapping::~Mapping() {
    if (!text_.empty()) ::munmap(const_cast<char*>(text_.data()), text_.size());
}

std::optional<Folder::Mapping> Folder::map(std::string_view name) const {
    if (!exists(name)) return std::nullopt;
    const OpenFile in(path_ / name, O_RDONLY | O_NOFOLLOW);
    const auto bytes = in.regularSize();
    if (bytes && *bytes > Folder::largestFile) {
        errno = EFBIG;
    } else if (bytes && *bytes == 0) {
        // mmap refuses a length of 0, so an empty file gets an empty text, which the destructor
        // does not unmap.
        return Mapping({});
    } else if (bytes) {
        // The mapping stays valid after `in` closes the descriptor on return.
        void* const start = in.map(*bytes);
        if (start != MAP_FAILED) return Mapping({static_cast<const char*>(start), *bytes});
    }
    fail("read", path_ / name);
    return std::nullopt;
}

Folder::Draft::Draft(fs::path folder, std::string name, fs::path draft)
    : folder_(std::move(folder)), name_(std::move(name)), draft_(std::move(draft)) {}

// Emptying the other's draft_ leaves one owner; otherwise the moved-from object would delete the
// file in its destructor.
Folder::Draft::Draft(Draft&& other) noexcept
    : folder_(std::move(other.folder_)),
      name_(std::move(other.name_)),
      draft_(std::exchange(other.draft_, {})) {}

Folder::Draft::~Draft() {
    if (!draft_.empty()) ::unlink(draft_.c_str());
}

bool Folder::Draft::commit() {
    // Taken out first, so the destructor has nothing left to remove and a second commit returns
    // false.
    const auto draft = std::exchange(draft_, {});
    const auto file = folder_ / name_;
    if (draft.empty()) return false;
    // A link or folder in the way is set aside first, since the rename would replace the link
    // without a trace and fail on the folder.
    if (!Folder(folder_).clearPlaceOf(name_) || ::rename(draft.c_str(), file.c_str()) != 0) {
        fail("write", file);
        ::unlink(draft.c_str());
        return false;
    }
    // The rename is an entry in the folder, which needs a sync of its own to outlast a power cut.
    OpenFile(file.parent_path(), O_RDONLY | O_DIRECTORY).sync();
    return true;
}

std::optional<Folder::Draft> Folder::draft(std::string_view name, std::string_view content) const {
    const auto file = path_ / name;
    // The process id keeps two copies of the app from writing into each other's draft.
    const auto draft = draftOf(file);
    makeFolderOf(file);
    // One of the same name is from a copy of the app that has gone; a new one is never a link.
    ::unlink(draft.c_str());
    // O_EXCL fails if anything, even a link, already has this name.
    const OpenFile out(draft, O_WRONLY | O_CREAT | O_EXCL);
    // The content must be on the disk before commit() renames it, or a power cut could leave the
    // new name on an incomplete file.
    if (!out.write(content) || !out.sync()) {
        fail("write", file);
        ::unlink(draft.c_str());
        return std::nullopt;
    }
    return Draft(path_, std::string(name), draft);
}

bool Folder::write(std::string_view name, std::string_view content) const {
    auto written = draft(name, content);
    return written && written->commit();
}

bool Folder::appendLine(std::string_view name, std::string_view line) const {
    const auto file = path_ / name;
    makeFolderOf(file);
    if (!clearPlaceOf(name)) return false;
    // Reading is needed too, to look for the last newline; O_APPEND puts each write at the end as
    // it is after the cut.
    const OpenFile out(file, O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW);
    const auto length = out.regularSize();
    if (!length) return fail("write", file);
    // Nothing may ever be read as part of a line that was never finished.
    const auto whole = out.endOfWholeLines(*length);
    // A file holding "a\nbc" is 4 bytes long with whole lines up to 2, so "bc" is cut off before
    // the new line goes in.
    if (whole != *length && !out.truncate(whole)) return fail("write", file);
    if (out.write(fmt::format("{}\n", line)) && out.sync()) return true;
    // Kept because the clean-up may overwrite errno before fail() reads it.
    const int reason = errno;
    if (out.truncate(whole)) out.sync();
    errno = reason;
    return fail("write", file);
}

bool Folder::replaceEnd(std::string_view name, std::uintmax_t from, std::string_view was,
                        std::string_view with) const {
    const auto file = path_ / name;
    // Without O_CREAT a missing file is a failure. O_APPEND must stay out: on Linux it makes
    // pwrite add at the end whatever the offset.
    const OpenFile out(file, O_RDWR | O_NOFOLLOW);
    const auto length = out.regularSize();
    if (!length) return fail("write", file);
    // With `from` 100 and 20 bytes in `was`, the file must be 120 long. Only the length is
    // compared, so the caller answers for the bytes.
    if (*length != from + was.size()) {
        errno = ESTALE;
        return fail("write", file);
    }
    // Cut short first, so that the file is never longer than the front and either end.
    if ((with.size() >= was.size() || out.truncate(from + with.size())) &&
        out.writeAt(with, from) && out.sync())
        return true;
    const int reason = errno;
    // Puts the old end back, then cuts to the old length: in the example above, a 30-byte `with`
    // may have stretched the file to 130, which returns to 120.
    if (out.writeAt(was, from) && out.truncate(from + was.size())) out.sync();
    errno = reason;
    return fail("write", file);
}

// A file that already has the new name is replaced without a word, so callers that must not lose
// it check first, as setAside() does.
bool Folder::rename(std::string_view name, std::string_view newName) const {
    return ::rename((path_ / name).c_str(), (path_ / newName).c_str()) == 0 ||
           fail("rename", path_ / name);
}

bool Folder::remove(std::string_view name) const {
    // A file that is already gone counts as removed.
    return ::unlink((path_ / name).c_str()) == 0 || errno == ENOENT || fail("remove", path_ / name);
}

void Folder::removeAbandonedDrafts() const {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(path_, error), end; entry != end;
         entry.increment(error)) {
        const auto writer = writerOf(entry->path().filename().native());
        if (!writer || !entry->is_regular_file(error)) continue;
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone means it is
        // gone; a process of another user gives EPERM, and its draft stays. If the number has
        // passed to a new process, the draft waits for a later run.
        if (*writer != ::getpid() && ::kill(*writer, 0) != 0 && errno == ESRCH) {
            Log::info("removing {}, a write that never ended", entry->path().string());
            if (::unlink(entry->path().c_str()) != 0) fail("remove", entry->path());
        }
    }
}

bool Folder::clearPlaceOf(std::string_view name) const {
    const auto place = placeOf(path_ / name);
    // A free place or a regular file needs no clearing, and the rename or append can go ahead.
    if (!fs::exists(place) || fs::is_regular_file(place)) return true;
    return setAside(name, fs::is_symlink(place) ? "it is a link" : "it is not a regular file");
}

bool Folder::setAside(std::string_view name, std::string_view reason) const {
    std::string newName;
    // Takes the first free number: with "device-id.unreadable-1" there already, the next is
    // "device-id.unreadable-2", so earlier ones are kept.
    for (int number = 1; newName.empty() || exists(newName); ++number) {
        newName = fmt::format("{}.unreadable-{}", name, number);
    }
    if (!rename(name, newName)) return false;
    Log::warning("{} was set aside as {}: {}", (path_ / name).string(), newName, reason);
    return true;
}

}  // namespace Nimbrook

#include "platform/device/Folder.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "platform/base/Log.h"

namespace Nimbrook {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t largestFile = 16 << 20;
constexpr std::string_view draftEnding = ".tmp";

// "<name>.<process id>.tmp"
std::string draftOf(const fs::path& file) {
    return fmt::format("{}.{}{}", file.string(), ::getpid(), draftEnding);
}

// The process that wrote a draft, if the name is one.
std::optional<pid_t> writerOf(std::string_view name) {
    if (!name.ends_with(draftEnding)) return std::nullopt;
    name.remove_suffix(draftEnding.size());
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    pid_t writer = 0;
    const auto digits = name.substr(dot + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
    if (error != std::errc() || end != digits.data() + digits.size() || writer <= 0)
        return std::nullopt;
    return writer;
}

// When opening fails, so does every later call, and errno keeps the first reason.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    bool read(std::string& bytes, std::uintmax_t offset = 0) const {
        return descriptor_ >= 0 && ::pread(descriptor_, bytes.data(), bytes.size(),
                                           static_cast<off_t>(offset)) == std::ssize(bytes);
    }

    bool write(std::string_view bytes) const {
        while (descriptor_ >= 0 && !bytes.empty()) {
            const auto written = ::write(descriptor_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return descriptor_ >= 0;
    }

    bool sync() const { return descriptor_ >= 0 && ::fsync(descriptor_) == 0; }

private:
    int descriptor_;
};

bool fail(std::string_view action, const fs::path& file) {
    Log::error("cannot {} {}: {}", action, file.string(), std::generic_category().message(errno));
    return false;
}

void makeFolderOf(const fs::path& file) {
    std::error_code reportedByTheWrite;
    fs::create_directories(file.parent_path(), reportedByTheWrite);
}

}  // namespace

bool Folder::exists(std::string_view name) const {
    std::error_code ignored;
    return fs::exists(path_ / name, ignored);
}

std::vector<std::string> Folder::list() const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(path_, error), end; entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::uintmax_t Folder::size(std::string_view name) const {
    std::error_code error;
    const auto bytes = fs::file_size(path_ / name, error);
    return error ? 0 : bytes;
}

std::optional<std::string> Folder::read(std::string_view name) const {
    if (!exists(name)) return std::nullopt;
    const auto bytes = size(name);
    if (bytes > largestFile) {
        errno = EFBIG;
    } else if (std::string text(bytes, '\0'); OpenFile(path_ / name, O_RDONLY).read(text)) {
        return text;
    }
    fail("read", path_ / name);
    return std::nullopt;
}

bool Folder::write(std::string_view name, std::string_view content) const {
    const auto file = path_ / name;
    // The process id keeps two copies of the app from writing into each other's draft.
    const auto draft = draftOf(file);
    makeFolderOf(file);
    const OpenFile out(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (!out.write(content) || !out.sync() || ::rename(draft.c_str(), file.c_str()) != 0) {
        fail("write", file);
        ::unlink(draft.c_str());
        return false;
    }
    OpenFile(file.parent_path(), O_RDONLY | O_DIRECTORY).sync();
    return true;
}

bool Folder::appendLine(std::string_view name, std::string_view line) const {
    const auto file = path_ / name;
    makeFolderOf(file);
    const auto end = size(name);
    const OpenFile out(file, O_RDWR | O_CREAT | O_APPEND);
    std::string last = "\n";
    if (end > 0) out.read(last, end - 1);
    const auto text = fmt::format("{}{}\n", last == "\n" ? "" : "\n", line);
    return (out.write(text) && out.sync()) || fail("write", file);
}

bool Folder::rename(std::string_view name, std::string_view newName) const {
    return ::rename((path_ / name).c_str(), (path_ / newName).c_str()) == 0 ||
           fail("rename", path_ / name);
}

bool Folder::remove(std::string_view name) const {
    return ::unlink((path_ / name).c_str()) == 0 || errno == ENOENT || fail("remove", path_ / name);
}

void Folder::removeAbandonedDrafts() const {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(path_, error), end; entry != end;
         entry.increment(error)) {
        const auto writer = writerOf(entry->path().filename().native());
        if (!writer || !entry->is_regular_file(error)) continue;
        if (*writer != ::getpid() && ::kill(*writer, 0) != 0 && errno == ESRCH) {
            Log::info("removing {}, a write that never ended", entry->path().string());
            if (::unlink(entry->path().c_str()) != 0) fail("remove", entry->path());
        }
    }
}

bool Folder::setAside(std::string_view name, std::string_view reason) const {
    std::string newName;
    for (int number = 1; newName.empty() || exists(newName); ++number) {
        newName = fmt::format("{}.unreadable-{}", name, number);
    }
    if (!rename(name, newName)) return false;
    Log::error("{} was set aside as {}: {}", (path_ / name).string(), newName, reason);
    return true;
}

}  // namespace Nimbrook

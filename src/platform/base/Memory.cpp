/*
 * Reads the process's memory figures and mappings from /proc/self, and gives pages back to the
 * system. A set of mapped files is found by comparing the mappings before and after a call. Sets
 * registered for later are merged into one shared list, guarded by a mutex, and their pages are
 * dropped whenever freed heap memory is handed back.
 */
#include "platform/base/Memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The checked build's allocator keeps freed blocks for a while to catch late uses.
extern "C" void __sanitizer_purge_allocator();
#endif

namespace Nimbrook::Memory {
namespace {

double statusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The field must include its colon, as the number is parsed from right behind it. The
        // kernel counts in units of 1024 bytes.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024;
    }
    return 0;
}

struct Mapping {
    std::uintptr_t start = 0, end = 0;
    bool readOnly = false;
    bool ofFile = false;
    // Pages that the process has changed, which the file cannot give back.
    bool changed = false;
};

std::vector<Mapping> mappings() {
    std::vector<Mapping> all;
    std::ifstream smaps("/proc/self/smaps");
    for (std::string line; std::getline(smaps, line);) {
        const auto dash = line.find('-');
        const auto space = line.find(' ');
        // Only a mapping's first line starts with hexadecimal digits up to a dash, as in
        // "7f00-7f10 r-xp"; the lines below it give that mapping's details.
        if (dash != std::string::npos && space != std::string::npos && dash < space &&
            line.find_first_not_of("0123456789abcdef") == dash) {
            std::istringstream words(line);
            std::string range, permissions, offset, device;
            long inode = 0;
            words >> range >> permissions >> offset >> device >> inode;
            Mapping& mapping = all.emplace_back();
            mapping.start = std::stoull(range.substr(0, dash), nullptr, 16);
            mapping.end = std::stoull(range.substr(dash + 1), nullptr, 16);
            mapping.readOnly = permissions.find('w') == std::string::npos;
            // Memory without a file behind it is listed with inode 0.
            mapping.ofFile = inode != 0;
        } else if (line.starts_with("Anonymous:") && !all.empty()) {
            // Details belong to the mapping read last, so the order of the lines matters.
            all.back().changed = std::stol(line.substr(10)) > 0;
        }
    }
    return all;
}

std::mutex givenBackMutex;
MappedFiles givenBack;

}  // namespace

void giveFreedBack() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#else
    malloc_trim(0);
#endif
    const std::lock_guard lock(givenBackMutex);
    givenBack.handBack();
}

void giveBackWithFreed(const MappedFiles& code) {
    const std::lock_guard lock(givenBackMutex);
    givenBack.add(code);
}

double residentAnonymousBytes() {
    return statusBytes("RssAnon:");
}

double residentFileBytes() {
    return statusBytes("RssFile:");
}

MappedFiles MappedFiles::mappedBy(const std::function<void()>& call) {
    std::vector<std::uintptr_t> before;
    for (const Mapping& mapping : mappings()) before.push_back(mapping.start);
    call();
    MappedFiles files;
    for (const Mapping& mapping : mappings()) {
        // Only start addresses are compared, so what was already mapped there before the call is
        // left out.
        if (mapping.ofFile && std::ranges::find(before, mapping.start) == before.end())
            files.ranges_.emplace_back(mapping.start, mapping.end);
    }
    return files;
}

void MappedFiles::add(const MappedFiles& others) {
    for (const auto& range : others.ranges_) {
        // Registering the same files twice adds nothing.
        if (std::ranges::find(ranges_, range) == ranges_.end()) ranges_.push_back(range);
    }
}

void MappedFiles::handBack() const {
    if (ranges_.empty()) return;
    // Mappings are read afresh, since protection and changes may differ from when the ranges were
    // noted. A range must still match at both ends; one that has been split, joined or unmapped is
    // passed over.
    for (const Mapping& mapping : mappings()) {
        if (!mapping.ofFile || !mapping.readOnly || mapping.changed ||
            std::ranges::find(ranges_, std::pair(mapping.start, mapping.end)) == ranges_.end())
            continue;
        // Dropping a privately changed page would lose the change and bring back the file's
        // content, which is why changed mappings are skipped above.
        madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED);
    }
}

}  // namespace Nimbrook::Memory

// The process's memory as the system sees it.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Nimbrook::Memory {

class MappedFiles;

// Hands the pages of freed blocks back to the system, from the heaps of every thread. The C library
// keeps them for later blocks otherwise, so that what a scene or a film let go of stays resident.
// Hands back too the pages of the code given to `giveBackWithFreed`. Takes a few milliseconds:
// call it when much has just been freed.
void giveFreedBack();

// From now on `giveFreedBack` hands back these files' pages as well (see `MappedFiles::handBack`):
// code that runs now and then but is not let go of, as the graphics driver's compiler of shaders
// runs only when a scene brings new ways of drawing. What runs at every frame comes back within it.
void giveBackWithFreed(const MappedFiles& code);

// In bytes, of memory that is not a file's, and of files' pages.
double residentAnonymousBytes();
double residentFileBytes();

// The files that a call mapped into memory, as loading a library does with it and with those that
// it needs: code that is used now and then, whose pages need not stay between uses.
class MappedFiles {
public:
    static MappedFiles mappedBy(const std::function<void()>& call);

    // Hands back the pages of the parts that are only read, which the files give again when they
    // are used. What the process changed in them stays.
    void handBack() const;
    void add(const MappedFiles& others);

private:
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges_;
};

}  // namespace Nimbrook::Memory

#include "platform/base/Memory.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace Nimbrook {
namespace {

constexpr double MiB = 1 << 20;

TEST(Memory, GivesBackWhatAThreadFreedBelowABlockStillInUse) {
    // Small blocks, as a picture's drawing leaves behind on a worker, under one that stays: the
    // heap cannot simply shrink from its top.
    std::thread([] {
        std::vector<void*> blocks;
        for (int block = 0; block < 12000; ++block) {
            blocks.push_back(std::memset(std::malloc(4000), 1, 4000));
        }
        void* const kept = std::malloc(100);
        for (void* block : blocks) std::free(block);
        const double before = Memory::residentAnonymousBytes();
        Memory::giveFreedBack();
        EXPECT_LT(Memory::residentAnonymousBytes(), before - 24 * MiB);
        std::free(kept);
    }).join();
}

TEST(Memory, HandsBackTheCodeOfALibraryThatStillRunsFromItsFiles) {
    void* library = nullptr;
    const auto code = Memory::MappedFiles::mappedBy(
        [&library] { library = dlopen("libmpv.so.2", RTLD_NOW | RTLD_LOCAL); });
    ASSERT_TRUE(library);
    const auto version =
        reinterpret_cast<unsigned long (*)()>(dlsym(library, "mpv_client_api_version"));
    ASSERT_TRUE(version);
    const unsigned long expected = version();

    const double before = Memory::residentFileBytes();
    code.handBack();
    EXPECT_LT(Memory::residentFileBytes(), before - 1 * MiB);
    EXPECT_EQ(version(), expected);
}

}  // namespace
}  // namespace Nimbrook

#include "platform/base/Memory.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/render/Bitmap.h"
#include "support/Visit.h"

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

TEST(Memory, GivesBackTheGraphicsDriversCodeWithTheFreedMemoryAndDrawsTheSameWithout) {
    // Pictures, masks and fades make the driver compile its ways of drawing, in code that is not
    // needed again until something draws in a new way.
    auto visit = bareVisit([](Object& scene) {
        scene.child("backdrop").sprite("globe/space");
        Object& porthole = scene.child("porthole").sized(4, 4);
        porthole.add<Mask>(Mask::Shape::circle);
        porthole.child("apple").sprite("prop/red-apple").faded(0.6f);
    });
    const Bitmap drawn = Screen::capture();
    const double before = Memory::residentFileBytes();
    Memory::giveFreedBack();
    EXPECT_LT(Memory::residentFileBytes(), before - 16 * MiB);
    // Its code comes back as it is needed.
    EXPECT_EQ(Screen::capture().pixels, drawn.pixels);
}

}  // namespace
}  // namespace Nimbrook

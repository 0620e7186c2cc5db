/*
 * Takes a picture of the screen, stores it as a PNG in the album folder and plays the shutter
 * flash. The saver is handed a finished capture and, if wanted, a callback that reports a stored
 * picture. The tests read the visit's data folder directly, so they check the files themselves and
 * not just the saver's word.
 */
#include "core/picture/CameraShutterEffectController.h"
#include "core/picture/SaveImageToGallery.h"
#include "support/Visit.h"

namespace Nimbrook {
namespace {

TEST(PictureExport, KeepsTwoPicturesOfOneMomentAsNumberedPngFiles) {
    auto visit = bareVisit([](Object& root) {
        root.child("drawing").sized(2, 2).fill(Color::rgb(0xFF0000)).add<SaveImageToGallery>();
    });
    const auto saver = visit["drawing"].get<SaveImageToGallery>();
    saver->CaptureScreenshot(Screen::capture());
    // No frame passes between the two captures, so their time stamps can be equal; the running
    // number keeps the second file from replacing the first.
    saver->CaptureScreenshot(Screen::capture());
    visit.frame();

    const std::string album = "Pictures/Nimbrook V&M/";
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(visit.data().path() / album)) {
        names.push_back(file.path().filename());
    }
    // Stands for an underscore, year, month and day, another underscore, then hours, minutes and
    // seconds, with hyphens between the parts.
    const std::string stamp = "_[0-9]{4}(-[0-9]{2}){2}_[0-9]{2}(-[0-9]{2}){2}\\.png";
    // A directory is listed in no particular order, so the names are matched in either order.
    ASSERT_THAT(names,
                testing::UnorderedElementsAre(testing::MatchesRegex("Nimbrook_Capture1" + stamp),
                                              testing::MatchesRegex("Nimbrook_Capture2" + stamp)));
    const auto picture = Bitmap::decode(visit.data().read(album + names.front()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, wideScreen.x);
    EXPECT_EQ(picture->at(640, 360), Color::rgb(0xFF0000));
    EXPECT_TRUE(visit.logged("Permission result: Granted"));
}

TEST(PictureExport, TellsOnlyOfAPictureThatTheAlbumHolds) {
    auto visit = bareVisit([](Object& root) { root.child("drawing").add<SaveImageToGallery>(); });
    const auto saver = visit["drawing"].get<SaveImageToGallery>();
    int stored = 0;
    saver->CaptureScreenshot(Screen::capture(), {saver, [&] { ++stored; }});
    visit.frame();
    EXPECT_EQ(stored, 1);

    // A file where the album's folder should be: nothing can be written there.
    std::filesystem::remove_all(visit.data().path() / "Pictures");
    visit.data().write("Pictures", "not a folder");
    saver->CaptureScreenshot(Screen::capture(), {saver, [&] { ++stored; }});
    visit.frame();
    // The count stays at 1: a picture that could not be written is not reported as stored.
    EXPECT_EQ(stored, 1);
    EXPECT_TRUE(visit.logged("Permission result: Denied"));
}

TEST(PictureExport, FlashesAndPutsTheShutterAway) {
    Handle<CameraShutterEffectController> shutter;
    auto visit = bareVisit([&](Object& root) { shutter = addCameraShutter(root); });
    visit.frame();
    EXPECT_FALSE(visit.sees("shutter"));
    // The shutter starts hidden and is switched on before the snapshot; after the flash it hides
    // itself again.
    shutter->object().setActive(true);
    shutter->takeSnapshot();
    visit.wait(0.05f);
    EXPECT_GT(visit["shutter"].get<Image>()->color.a, 0.4f);
    visit.wait(0.5f);
    EXPECT_FALSE(visit.sees("shutter"));
}

}  // namespace
}  // namespace Nimbrook

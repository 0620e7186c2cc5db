/*
 * Plays named picture sequences on a sprite and reads back which picture is shown. A sequence
 * gives its pictures, the seconds for each, and optionally a number of rounds and the sequence
 * that follows.
 */
#include "platform/animation/FlipBook.h"

#include "support/Visit.h"

namespace Nimbrook {
namespace {

TEST(FlipBook, LoopsASequenceAndGoesOnFromOneWithRoundsToItsNext) {
    Handle<FlipBook> book;
    auto visit = bareVisit([&](Object& scene) {
        auto& face = scene.child("face").sprite("prop/lemon");
        book = &face.add<FlipBook>(FlipBook::Setup{
            .sequences = {{"idle", {{"prop/lemon", "prop/onion"}, 0.5f}},
                          {"laugh", {{"prop/tomato", "prop/carrot"}, 0.25f, 2, "idle"}},
                          {"sleep", {{"prop/cucumber", "prop/salt"}, 0.25f, 1}}},
            .first = "idle"});
    });
    const auto shown = [&] { return visit["face"].get<Sprite>()->picture.name(); };
    EXPECT_EQ(shown(), "prop/lemon");
    visit.wait(0.6f);
    EXPECT_EQ(shown(), "prop/onion");
    visit.wait(0.5f);
    EXPECT_EQ(shown(), "prop/lemon") << "idle loops";

    book->play("laugh");
    EXPECT_EQ(shown(), "prop/tomato") << "from its first picture at once";
    visit.wait(0.3f);
    EXPECT_EQ(shown(), "prop/carrot");
    visit.wait(0.8f);
    // Two pictures of 0.25 s for two rounds take 1 s, and 1.1 s have passed.
    EXPECT_EQ(book->playing(), "idle") << "two rounds, then its next";

    book->play("sleep");
    visit.wait(1);
    EXPECT_EQ(shown(), "prop/salt") << "one without a next stays on its last picture";
    book->play("unknown");
    // An unknown name leaves the current sequence in place.
    EXPECT_EQ(book->playing(), "sleep");
}

}  // namespace
}  // namespace Nimbrook

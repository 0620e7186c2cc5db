// What the play-throughs of the craft tables do with a finger, and what they read back.
#pragma once

#include <algorithm>
#include <filesystem>

#include "games/creative/decoration/DecorationTable.h"
#include "platform/render/Line.h"
#include "support/Visit.h"

namespace Nimbrook::CraftTableVisit {

inline Decoration::DecorationTable& table() {
    return *Decoration::DecorationTable::find();
}

// Lines of more than a dot: a zigzag keeps its corners when it is simplified.
inline std::size_t strokes(Visit& visit) {
    std::size_t drawn = 0;
    for (const auto& line : visit["line-creator"].get<Decoration::LineCreator>()->drawings())
        drawn += line->pointCount() >= 5;
    return drawn;
}

// A zigzag to the right, from that point.
inline void scribble(Visit& visit, Vec2 from, float step = 0.5f) {
    visit.down(Spot::inWorld(from));
    for (int turn = 1; turn <= 6; ++turn)
        visit.slide(Spot::inWorld(from + Vec2(step * turn, turn % 2 ? -0.4f : 0.4f)), 0.08f);
    visit.up();
    visit.wait(0.1f);
}

// Opens the scene and waits for its table.
inline ::testing::AssertionResult openTheTable(Visit& visit, const std::string& scene) {
    visit.open(scene);
    if (visit.waitUntil([] { return Decoration::DecorationTable::find() != nullptr; }, 5))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no craft table in " << scene;
}

// Taps the category, waits for its palette, and uses its item.
inline void useInTutorial(Visit& visit, const char* button, const char* item) {
    visit.tap(button);
    visit.wait(0.6f);
    visit.tap(item);
}

// Save: a flash, the saved line and one more picture in the album.
inline ::testing::AssertionResult savesAPicture(Visit& visit, long picturesBefore = 0) {
    visit.forgetSounds();
    visit.tap("btnSave");
    if (!visit.sees("shutter", 1)) return ::testing::AssertionFailure() << "no flash";
    if (!visit.hears("craft/saved", 3)) return ::testing::AssertionFailure() << "no saved line";
    const auto album = visit.data().path() / "Pictures/Nimbrook V&M";
    const long pictures = std::filesystem::exists(album)
                              ? std::distance(std::filesystem::directory_iterator(album), {})
                              : 0;
    if (pictures != picturesBefore + 1)
        return ::testing::AssertionFailure() << pictures << " pictures in the album";
    return ::testing::AssertionSuccess();
}

inline std::size_t entries(Decoration::UndoEvent::Type type) {
    return std::ranges::count(table().undoList(), type, &Decoration::UndoEvent::eventTypes);
}

}  // namespace Nimbrook::CraftTableVisit

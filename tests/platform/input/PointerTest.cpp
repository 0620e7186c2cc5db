/*
 * Touches small scenes and checks which object gets the press, the drag, the release or the click.
 * Each Witness adds its object's name and the call to one shared string, and take hands that
 * string over and empties it, so an expectation sees just what happened since the last take.
 * Screen positions are in pixels, while objects on a canvas are placed in canvas units.
 */
#include "platform/Witness.h"

namespace Nimbrook {
namespace {

class Touching : public testing::Test {
protected:
    // Declared before the visit, whose witnesses write into it: it must exist before the scene is
    // built and outlive the scene's end.
    std::string notes;
    Visit visit = bareVisit([this](Object& scene) {
        // Both areas lie around the centre of the screen, so a tap there hits both and the order
        // alone decides.
        scene.child("high").ordered(2).collider({2, 2}).add<Witness>(notes);
        scene.child("low").ordered(1).collider({4, 4}).add<Witness>(notes);
    });
    const Vec2 middle = wideScreen / 2.f;

    // Drops what the witnesses wrote while the scene started.
    void SetUp() override { take(notes); }
};

TEST_F(Touching, TheTopmostAreaGetsThePressUnlessItIsTinyOrCovered) {
    visit.tap(middle);
    EXPECT_EQ(take(notes), "high:pressed high:tapped high:released");
    // At scale 0 the area has no size left, and the press falls to the one below.
    visit["high"].scaled(0);
    visit.tap(middle);
    EXPECT_EQ(take(notes), "low:pressed low:tapped low:released");
    // The shade fills the screen and has no witness: it takes the press, and nothing is written.
    SceneManager::root().canvas("popup").child("shade").stretched().touchable();
    visit.tap(middle);
    EXPECT_EQ(take(notes), "");
    EXPECT_TRUE(pointer().isOnInterface());
}

// A button that has faded away lets the press through to what lies beneath, whether it or its
// picture faded; one that still shows, if dimly, takes it, and so does one drawn in a clear colour.
TEST_F(Touching, WhatCannotBeSeenTakesNoPress) {
    // Ordered above \"high\", so a press that this button lets through shows up there.
    auto& top = SceneManager::root().child("top").ordered(3);
    auto& picture = top.child("picture").sprite("ui/star");
    top.collider({2, 2}).button().add<Witness>(notes);
    visit.wait(0.1f);
    take(notes);
    // The first two numbers are opacities and decide together with a threshold between 0.01 and
    // 0.3; the third is the alpha of the sprite's colour, which does not matter even at 0.
    const struct {
        float own, picture, colour;
        const char* taker;
    } cases[] = {{0, 1, 1, "high"},   {1, 0, 1, "high"},   {0.01f, 1, 1, "high"},
                 {0.3f, 1, 1, "top"}, {1, 1, 0.5f, "top"}, {1, 1, 0, "top"}};
    for (const auto& each : cases) {
        top.opacity = each.own;
        picture.opacity = each.picture;
        picture.get<Sprite>()->color.a = each.colour;
        visit.tap(middle);
        // Compares the start of the notes with the name and its colon, \"top:\" for instance, so
        // the calls that follow play no part.
        EXPECT_EQ(take(notes).substr(0, std::string_view(each.taker).size() + 1),
                  std::string(each.taker) + ":")
            << each.own << " " << each.picture << " " << each.colour;
        // The tree of the remote says the same.
        EXPECT_EQ(touchPoint(top).has_value(), std::string_view(each.taker) == "top");
    }
}

TEST_F(Touching, TheReleaseReachesThePressedObjectWhereverAndHoweverItIs) {
    const auto witness = visit["high"].get<Witness>();
    visit.down(middle);
    visit.wait(10 * Remote::frameSeconds);
    // A held press drags once a frame, even when the finger rests.
    EXPECT_EQ(witness->drags, 10);
    witness->object().setActive(false);
    visit.move({5, 5});
    visit.up();
    // The object is switched off and the finger is elsewhere, yet the release still arrives; a tap
    // does not.
    EXPECT_EQ(take(notes), "high:pressed high:disabled high:released");
    // Pointer positions count from the other edge than the move did: 720 - 5 = 715.
    EXPECT_EQ(pointer().position, Vec2(5, 715));
}

TEST_F(Touching, HeldPlayTakesNoPressButTheInterfaceStillDoes) {
    auto& canvas = SceneManager::root().canvas("board");
    // 600 canvas units are 600 * 720 / 1080 = 400 pixels, the distance from the middle used for
    // the taps below.
    canvas.child("button").at(-600, 0).sized(200, 200).touchable().add<Witness>(notes);
    auto& board = canvas.child("board").at(600, 0).sized(200, 200).touchable();
    board.add<Witness>(notes);
    // Marks this area as play, so holding play stops it although it sits on a canvas like the
    // button.
    board.get<TouchArea>()->partOfPlay = true;
    visit.wait(0.1f);
    take(notes);
    // The canvas is 1080 units high on 720 pixels.
    const Vec2 button = middle - Vec2(400, 0), onBoard = middle + Vec2(400, 0);
    // Stays in force until holdPlay(false) below, which the later taps depend on.
    holdPlay(true);
    // Neither the world nor the board, and nothing beneath them either.
    visit.tap(middle);
    visit.tap(onBoard);
    EXPECT_EQ(take(notes), "");
    visit.tap(button);
    EXPECT_EQ(take(notes), "button:pressed button:tapped button:released");
    // The world's view of the pointer sees no press, and sees the release.
    visit.down(middle);
    EXPECT_TRUE(pointer().held);
    EXPECT_FALSE(worldPointer().held);
    visit.up();
    EXPECT_TRUE(worldPointer().released);
    holdPlay(false);
    visit.tap(middle);
    visit.tap(onBoard);
    EXPECT_EQ(take(notes),
              "high:pressed high:tapped high:released board:pressed board:tapped "
              "board:released");
    visit.down(middle);
    EXPECT_TRUE(worldPointer().pressed);
    visit.up();
    // A press on the interface is not the world's.
    visit.down(button);
    // The button takes this press, so the world's pointer must report neither its start nor its
    // holding.
    EXPECT_FALSE(worldPointer().pressed || worldPointer().held);
    visit.up();
}

class Hover : public Component {
public:
    std::string notes;

    void OnPointerEntered() override { notes += "enter "; }
    void OnPointerLeft() override { notes += "leave "; }
};

TEST_F(Touching, TheFingerEntersAndLeavesAndItsLiftIsALeaving) {
    Hover& hover = visit["high"].add<Hover>();
    visit.down(middle);
    visit.move({5, 5});
    visit.move(middle);
    // The finger is back on the object here, so the second \"leave\" can come only from lifting
    // it.
    visit.up();
    visit.wait(0.1f);
    EXPECT_EQ(hover.notes, "enter leave enter leave ");
}

TEST(Pointer, APressAndItsReleaseNeverShareAFrame) {
    const TemporaryFolder data;
    Engine engine({.scenes = {{"Test", {}}}, .device = {.dataFolder = data.path()}});
    // Both events are waiting before the first update. That update must show the press at (1, 1)
    // alone and the next one the release, or a quick tap could be missed by code that looks once a
    // frame.
    engine.feed({InputEvent::Kind::down, {1, 1}});
    engine.feed({InputEvent::Kind::up, {9, 9}});
    engine.update(Remote::frameSeconds);
    EXPECT_TRUE(pointer().pressed && !pointer().released && pointer().position == Vec2(1, 1));
    engine.update(Remote::frameSeconds);
    EXPECT_TRUE(!pointer().pressed && pointer().released);
}

TEST(ScrollView, ScrollsWithoutClickingAndHidesWhatLiesOutside) {
    std::string clicked;
    auto visit = bareVisit([&](Object& scene) {
        Object& view = scene.canvas("ui").child("view").sized(200, 400);
        Object& list = view.child("list").anchored(Anchor::top).pivoted(Anchor::top);
        // The name is captured by value because the loop's string is gone by the time a button is
        // clicked.
        for (const std::string name : {"a", "b", "c", "d"}) {
            list.child(name).sized(200, 200).button(list, [&, name] { clicked += name; });
        }
        // Four cells of 200 make the list 800 high in a view of 400: \"c\" and \"d\" start
        // outside, and 400 units remain to scroll.
        list.add<Layout>({.cell = {200, 200}, .columns = 1, .fitSize = true});
        view.add<ScrollView>({.content = list});
    });
    EXPECT_FALSE(visit.canTouch("c"));
    visit.drag("b", "a");
    visit.wait(2);
    EXPECT_FLOAT_EQ(instanceOf<ScrollView>()->value(), 1);
    visit.tap("d");
    // Exactly one click: the drag that began on \"b\" did not count as one.
    EXPECT_EQ(clicked, "d");
}

}  // namespace
}  // namespace Nimbrook

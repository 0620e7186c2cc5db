// The small parts that both shops are made of: the basket that hands out places and remembers
// what went in, a row of the list with its tick, a section's wash that blinks when the strip
// slides, and the narrator who says one line at a time.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/sound/Speech.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"

namespace Nimbrook::Shop {

// Marks what the child has put in the basket, for the checkout to find.
class ItemPicker : public Component {};

// Marks a section's teaching hand.
class HandTutorialModel : public Component {};

class BasketController : public Component {
public:
    struct Setup {
        // Within the basket, in the order in which they are handed out.
        std::vector<Vec2> listPositions;
    };

    explicit BasketController(Setup setup) : setup_(std::move(setup)) {}

    // The next place in the world, going round when all have been given.
    Vec2 getPositions();
    void resetItemsPositions() { positionAvalableIndex = -1; }
    // A vegetable or a book: it is marked for the checkout.
    void setVegetablesItem(Object& item);
    void setCandiesItem(Object& item);
    void setToysItem(Object& item);

    int positionAvalableIndex = -1;
    std::vector<Handle<Object>> vegetablesItems, candiesItems, toysItems;
    // All of them, in the order in which they came.
    std::vector<Handle<Object>> listItems;

private:
    Setup setup_;
};

class BtnListOrderPref : public Component {
public:
    struct Setup {
        Handle<Object> tick;
    };

    explicit BtnListOrderPref(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void showTick();
    bool isTicked() const;

private:
    Setup setup_;
};

// A section of the strip, with the wash laid over it while the strip slides.
class SectionMainController : public Component {
public:
    struct Setup {
        Handle<Object> blurredObj;
    };

    explicit SectionMainController(Setup setup) : setup_(std::move(setup)) {}

    void OnCreated() override;
    void onApplyBlurred(bool animate, bool add);

private:
    Setup setup_;
};

// The shop's narrator, through the app's one voice: a new line cuts the last short and drops its
// follow-up, which otherwise comes a second after the line ends.
class ShopVoManager : public Component {
public:
    struct Setup {
        // By the game's own kinds of line. One left empty says again the line chosen last.
        std::vector<GenderedClip> lines;
        // Praise and refusal, which the effects switch silences.
        std::vector<int> feedback;
    };

    explicit ShopVoManager(Setup setup) : setup_(std::move(setup)) {}

    void playVo(int type, std::function<void()> onVoCompleted = {});
    void stopVo();

private:
    Routine followUp(Speech::Ticket line, std::function<void()> onVoCompleted);

    Setup setup_;
    GenderedClip clip_;
};

// Turns a hand's picture, whose fingertip stays where it is, to the side on which, at its full
// size, it stays inside the view with its fingertip at each of those points: from the left near
// the right edge, from above near the bottom.
void faceInward(Object& hand, std::initializer_list<Vec2> tips);

// The shops' teaching hands, which all carry an id that a new show kills first. A hand that grows
// where the child should press, and pulses there:
void pulseHand(Component& owner, Object& hand, Vec2 at, const std::string& id);
// One that grows there and goes on, again and again, to where the child should take it.
void leadHand(Component& owner, Object& hand, Vec2 from, std::function<Vec2()> to, float seconds,
              const std::string& id, float delay = 0.55f);
void hideHand(Component& owner, Handle<Object> hand, const std::string& id);

// Whether the child who plays has had this scene's lesson.
bool tutorialSeen();
// A screen exactly 4:3, where the shops set some things smaller or elsewhere.
bool isFourByThree();

// The first component of that kind in the scene, or none.
template <class T>
Handle<T> sceneOne() {
    return SceneManager::root().getInChildren<T>(Search::includeInactive);
}

}  // namespace Nimbrook::Shop

/*
 * Runs the opening and the ending as chains of timed moves. onZoomOut brings the child in, waits,
 * then widens the view while a fader closes; behind the fader the child is destroyed, and onDone
 * follows once it has cleared. showOutroScene sets out what was brought home, starts from a close
 * look and ends the game when the picture is whole. Both classes note resting values in OnCreated,
 * so it has to run before either chain.
 */
#include "games/shop/common/ShopScenes.h"

#include "core/AppManager.h"
#include "platform/Runtime.h"

namespace Nimbrook::Shop {

namespace {

constexpr float zoomOutScale = 0.83f;
constexpr float zoomSeconds = 2.5f;
constexpr float faderDelay = 1.7f;
constexpr float faderSeconds = 0.85f;
constexpr float faderOutSeconds = 0.13f;
constexpr float characterWalk = 5;
constexpr Vec2 besideCharacter{2.6f, 0.88f};

constexpr Vec2 zoomedPosition{4, 3.5f};
constexpr float zoomedScale = 2.3f;
constexpr float outroSeconds = 6;
constexpr float endScreenDelay = 1;

}  // namespace

void ZoomOutController::OnCreated() {
    if (setup_.zoomSceneFader) {
        setup_.zoomSceneFader->opacity = 0;
        setup_.zoomSceneFader->setActive(false);
    }
    if (setup_.vegetablesScene) setup_.vegetablesScene->scale = Vec2(zoomOutScale);
    if (setup_.character) {
        // The walk is measured from where the child is placed: set at x 3, it ends at -2.
        characterFinalPositionX_ = setup_.character->localPosition.x - characterWalk;
        setup_.character->setActive(false);
    }
}

Vec2 ZoomOutController::getBasketPositionNextToCharacter() const {
    return setup_.character ? setup_.character->position() + besideCharacter : besideCharacter;
}

// The basket isn't touched until the wait is over; it then moves from wherever it stands to the
// given place and size.
void ZoomOutController::onZoomOut(Handle<Object> basketMain, Vec2 basketMainDefScale,
                                  Vec2 basketMainDefPosition) {
    basketMain_ = basketMain;
    basketMainDefScale_ = basketMainDefScale;
    basketMainDefPosition_ = basketMainDefPosition;
    if (setup_.character) setup_.character->setActive(true);
    after(setup_.waitSeconds, "onZoomToNormal", [this] { onZoomToNormal(); });
}

// The widening is a slow motion of the scenery, which moves at the ambient steps: a whole section
// and the child drawn again at every frame would cost more than anything else in the shop.
void ZoomOutController::onZoomToNormal() {
    if (setup_.vegetablesScene) setup_.vegetablesScene->scaleTo(1, zoomSeconds).ambient();
    if (setup_.character) {
        setup_.character->moveLocalXTo(characterFinalPositionX_, zoomSeconds).ambient();
    }
    if (basketMain_) {
        basketMain_->moveTo(basketMainDefPosition_, zoomSeconds).ambient();
        basketMain_->scaleTo(basketMainDefScale_, zoomSeconds).ambient();
    }
    const auto fader = setup_.zoomSceneFader;
    // Without a fader the moves above still run, but the child stays and neither callback is
    // called.
    if (!fader) return;
    fader->setActive(true);
    // 1.7 and 0.85 make 2.55 seconds, so the fader is full just after the 2.5 of the widening,
    // when the child has finished walking.
    fader->fadeTo(1, faderSeconds).delay(faderDelay).ambient().onComplete(*this, [this, fader] {
        if (setup_.onFaderOpaque) setup_.onFaderOpaque();
        if (const auto character = setup_.character) {
            // A fader that hides only the child stays where the child was, to clear again.
            if (fader->parent() == character && character->parent()) {
                fader->setParent(*character->parent());
            }
            character->destroy();
        }
        fader->fadeTo(0, faderOutSeconds).ambient().onComplete(*this, [this, fader] {
            fader->setActive(false);
            if (setup_.onDone) setup_.onDone();
        });
    });
}

void IntroOutroSceneController::OnCreated() {
    // Read before showOutroScene enlarges the object to 2.3, or the size to return to would be
    // lost.
    endScale_ = object().scale;
}

void IntroOutroSceneController::showOutroScene(const std::vector<Handle<Object>>& listItems) {
    if (const auto full = setup_.basketFull; full && setup_.avatar) {
        full->setParent(*setup_.avatar);
        full->scale = Vec2(setup_.fullBasketScale);
        if (setup_.basketEmpty) full->setPosition(setup_.basketEmpty->position());
    }
    if (setup_.marksTutorialSeen && AppManager::instance) hub().setTutorialSeen(true);
    for (const auto& item : listItems) {
        if (item) item->setActive(true);
    }
    if (setup_.basketEmpty) setup_.basketEmpty->setActive(false);
    if (setup_.showsFullBasket && setup_.basketFull) setup_.basketFull->setActive(true);
    if (setup_.speak) setup_.speak();
    auto& self = object();
    self.localPosition = zoomedPosition;
    self.scale = Vec2(zoomedScale);
    self.moveLocalTo({0, 0}, outroSeconds);
    // Both moves last 6 seconds, and the end of the game hangs on one of them so that it is called
    // once for each outro.
    self.scaleTo(endScale_, outroSeconds).onComplete(*this, [] {
        if (AppManager::instance) hub().endGame(true, endScreenDelay);
    });
}

}  // namespace Nimbrook::Shop

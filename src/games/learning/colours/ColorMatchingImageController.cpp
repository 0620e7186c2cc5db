/*
 * Runs one picture from its entrance to its finish. Start-up colours the model, binds each
 * region's tap to its index and, after a delay, slides both halves in. A tap then starts a chain:
 * paint tints the region and fades it in, the end of the fade calls judge, and isColorsCorrect
 * notes the result in listProgress_; once all entries are true, the game's controller hears of the
 * success. The setup's three lists run in parallel, so an index means the same region in each.
 */
#include "games/learning/colours/ColorMatchingImageController.h"

#include "core/AppManager.h"
#include "core/sound/SfxAppManager.h"
#include "games/learning/colours/ColorMatchingController.h"
#include "games/learning/colours/MatchingColorAnalyticsTracker.h"
#include "platform/Runtime.h"

namespace Nimbrook {

namespace {

constexpr float entranceDelay = 1.2f;
constexpr float slideSeconds = 0.75f;
constexpr float slideStagger = 0.1875f;
constexpr float slideInDelay = 0.5f;
// Below the screen, whatever its size.
constexpr float belowScreen = -1.2f;
constexpr float paintFadeSeconds = 0.3f;
constexpr float judgingTolerance = 1e-5f;
constexpr float tutorialTolerance = 1e-10f;

// The butterfly garden shows a small model and a large painting, low on the screen.
struct ButterflyHalf {
    float scale, x, xAt4by3, y;
};
constexpr ButterflyHalf butterflyModel{0.5f, 390, 167, -291};
constexpr ButterflyHalf butterflyPainting{1.4f, 1170, 938, -523};

Image& imageOf(const Object& object) {
    return *object.get<Image>();
}

}  // namespace

void ColorMatchingImageController::OnCreated() {
    // Stays hidden until the right half starts to slide in; otherwise both halves would show at
    // their resting places before animateAfterDelay drops them out of sight.
    object().opacity = 0;
}

void ColorMatchingImageController::OnStarted() {
    // In hand until the jars' controller sets its own first colour, which may differ: for the
    // house it is yellow, from the sun, and then coral, from the first jar.
    selectedColor_ = setup_.listColorsInOrder.at(0);
    colorMatchingController_ = instanceOf<ColorMatchingController>();
    init();
}

void ColorMatchingImageController::init() {
    listProgress_.clear();
    for (std::size_t index = 0; index < setup_.listButtonsInOrder.size(); ++index) {
        imageOf(*setup_.listColoredObjectsInOrder.at(index)).color =
            setup_.listColorsInOrder.at(index).withAlpha(1);
        listProgress_.push_back(false);
        setup_.listButtonsInOrder[index]->get<Button>()->onClick.add(
            this, [this, index] { paint(static_cast<int>(index)); });
    }
    if (const auto tracker = MatchingColorAnalyticsTracker::Instance()) {
        tracker->setTotalItemsCount(static_cast<int>(setup_.listButtonsInOrder.size()));
    }
    after(entranceDelay, "animateAfterDelay", [this] { animateAfterDelay(); });
}

void ColorMatchingImageController::animateAfterDelay() {
    // Takes zero seconds and plays no sound: it only puts the halves where the slide of the next
    // call begins.
    animateUI(true, false);
    animateUI(false, true);
}

void ColorMatchingImageController::animateUI(bool outScreen, bool animate) {
    const float seconds = animate ? slideSeconds : 0;
    const float stagger = animate ? slideStagger : 0;
    auto& left = *setup_.leftImage;
    auto& right = *setup_.rightImage;
    // Noted on the first call only, before either half has moved, so that a later call still knows
    // the resting height. Outside the butterfly garden both halves come to rest at this height of
    // the left one.
    if (!defImagePosY_) defImagePosY_ = left.localPosition.y;
    const auto swipe = [this, animate] {
        if (animate) appSounds().playSwipeCategorySfx();
    };
    if (outScreen) {
        // The taller of screen and canvas counts: if that is 1080, both halves go to -1296.
        const float away = belowScreen * std::max(Screen::size().y, canvasHeight);
        right.moveLocalYTo(away, seconds).ease(Ease::InBack).onStart(this, swipe);
        left.moveLocalYTo(away, seconds).ease(Ease::InBack).delay(stagger).onStart(this, swipe);
        return;
    }
    float rightY = *defImagePosY_, leftY = *defImagePosY_;
    if (colorMatchingController_ && colorMatchingController_->isButterflyGame()) {
        const bool narrow = ColorMatching::is3By4();
        left.scaled(butterflyModel.scale);
        left.localPosition.x = narrow ? butterflyModel.xAt4by3 : butterflyModel.x;
        right.scaled(butterflyPainting.scale);
        right.localPosition.x = narrow ? butterflyPainting.xAt4by3 : butterflyPainting.x;
        rightY = butterflyPainting.y;
        leftY = butterflyModel.y;
    }
    // The right half leads, 0.5 seconds after the call, and the left follows at 0.6875. The right
    // one's start also makes the whole picture visible, so it must stay the first to move.
    right.moveLocalYTo(rightY, seconds)
        .ease(Ease::OutBack)
        .delay(slideInDelay)
        .onStart(this, [this, swipe] {
            object().opacity = 1;
            swipe();
        });
    left.moveLocalYTo(leftY, seconds)
        .ease(Ease::OutBack)
        .delay(slideInDelay + stagger)
        .onStart(this, swipe);
}

// Yellow on the house gives the sun, index 0, although the wall is yellow too; coral gives the
// roof, index 3. When no region has the colour the result is null and tutorialButtonIndex_ keeps
// its earlier value.
Handle<Object> ColorMatchingImageController::getGameobjectForTutorial(Color color) {
    isTutorial_ = true;
    for (std::size_t index = 0; index < setup_.listColorsInOrder.size(); ++index) {
        if (ColorMatching::sameColour(setup_.listColorsInOrder[index], color, tutorialTolerance)) {
            tutorialButtonIndex_ = static_cast<int>(index);
            return setup_.listButtonsInOrder.at(index);
        }
    }
    return nullptr;
}

void ColorMatchingImageController::paint(int index) {
    // A finished picture takes no more paint, so that it is finished only once.
    if (finished_ || !colorMatchingController_) return;
    // During a pause a tap still skips the intro, but paint goes on only while the tutorial is
    // unseen, and only on the region it waits for.
    if (hub().paused) {
        colorMatchingController_->skipIntro();
        if (colorMatchingController_->tutorialSeen() || index != tutorialButtonIndex_) return;
    }
    auto& region = *setup_.listButtonsInOrder.at(index);
    colorMatchingController_->colorApply(region.localPosition, *region.parent(),
                                         selectedColor_.withAlpha(1));
    appSounds().playButtonSmallPopupSfx();
    auto& image = imageOf(region);
    // Starting from clear drops the region's old paint at once. The stroke is judged when the fade
    // ends, because isColorsCorrect reads the colour back from the image.
    image.color = selectedColor_.withAlpha(0);
    image.fadeTo(1, paintFadeSeconds).onComplete(this, [this, index] { judge(index); });
}

void ColorMatchingImageController::judge(int index) {
    // A region that was already right can be painted again while the last one fades in; its own
    // fade then ends after the finish and must not report it twice.
    if (finished_) return;
    if (isColorsCorrect(index)) {
        finished_ = true;
        loadNext();
    }
}

// More than a question: it records the stroke, plays the voice and counts the attempt, so it may
// run only once for a stroke. The result speaks of the whole picture, not of this region.
bool ColorMatchingImageController::isColorsCorrect(int index) {
    const Color paint = imageOf(*setup_.listButtonsInOrder.at(index)).color;
    const auto tracker = MatchingColorAnalyticsTracker::Instance();
    if (ColorMatching::sameColour(paint, setup_.listColorsInOrder.at(index), judgingTolerance)) {
        listProgress_.at(index) = true;
        colorMatchingController_->playVoCorrect();
        if (tracker) tracker->setCorrectAttempsCount();
        if (isTutorial_) {
            colorMatchingController_->removeTutorial();
            isTutorial_ = false;
        }
    } else {
        // Progress can shrink: a right region painted over with a wrong colour has to be put right
        // again.
        listProgress_.at(index) = false;
        colorMatchingController_->playVoWrong();
        if (tracker) tracker->setWrongAttempts();
    }
    return std::ranges::all_of(listProgress_, [](bool right) { return right; });
}

void ColorMatchingImageController::loadNext() {
    colorMatchingController_->onSuccess();
}

}  // namespace Nimbrook

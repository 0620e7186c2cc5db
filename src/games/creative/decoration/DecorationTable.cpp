#include "games/creative/decoration/DecorationTable.h"

#include <algorithm>
#include <optional>

#include "core/AppManager.h"
#include "core/picture/CameraShutterEffectController.h"
#include "core/picture/SaveImageToGallery.h"
#include "core/sound/Effects.h"
#include "core/sound/SfxAppManager.h"
#include "core/sound/Speech.h"
#include "games/creative/decoration/DrawOnWallAnalyticsTracker.h"
#include "games/creative/decoration/PatternPalette.h"
#include "games/creative/decoration/Wall.h"
#include "platform/device/Preferences.h"

namespace Nimbrook::Decoration {
namespace {

using Counter = DecorationAnalyticsTracker::CounterTypes;
using AfterWater = DrawOnWallAnalyticsTracker::ActionAfterWater;

// Fewer points than this make a dot or the scribble of a tap, which goes with the next undo.
constexpr int shortLine = 7;
constexpr float simplifyTolerance = 0.02f;
constexpr float stepDelay = 1.3f;
// From the press on a category to the hand that shows its palette, and from the end of the
// drawing lesson to the child's turn.
constexpr float demoDelay = 0.3f;
constexpr float yourTurnDelay = 0.7f;
// How long play may go on with no touch before the child is shown what to try next.
constexpr float idleHint = 12;
// How long the thank-you card waits before its welcome, and what lets it be heard.
constexpr float welcomeDelay = 3;
constexpr auto welcomeKey = "CanPlayThankYouWelcom";

// The middle of what a finger presses on the object: a tab is touched only on the end that stands
// out of the rack, away from its pivot.
Vec2 touchCentre(const Object& object) {
    if (const auto area = object.get<Collider>()) return area->worldBounds().centre();
    return object.position();
}

// Where a circle of that size round `centre` comes wholly into view, moved as little as it can be.
Vec2 intoView(Vec2 centre, Vec2 size) {
    constexpr float margin = 0.05f;
    const Rect view = camera().visibleRect();
    const Vec2 half = size / 2.f + Vec2(margin);
    return glm::clamp(centre, view.min + half, glm::max(view.max - half, view.min + half));
}

// Marks the chosen item of a palette; -1 marks none.
void showFrame(const std::vector<Handle<Object>>& frames, int chosen) {
    for (int index = 0; index < int(frames.size()); ++index) {
        if (frames[index]) frames[index]->setActive(index == chosen);
    }
}

}  // namespace

// --- Lines

void LineCreator::setActiveBrush(int brush) {
    canDraw_ = true;
    custom_.reset();
    if (brush >= 0 && brush < int(setup_.brushes.size())) brush_ = brush;
}

void LineCreator::setActiveBrush(float width, Color ink) {
    canDraw_ = true;
    brush_ = 0;
    custom_ = setup_.brushes.at(0);
    custom_->width = width;
    custom_->ink = ink;
    // The waiting line, still empty, takes the new brush.
    if (drawing_ && !stroking_) {
        drawing_->setWidth(width);
        drawing_->setInk(ink);
    }
}

void LineCreator::setInk(Color ink) {
    if (!custom_) return;
    setActiveBrush(custom_->width, ink);
}

void LineCreator::makeLine() {
    auto& object = setup_.container->child(fmt::format("line{}", made_++));
    drawing_ = object.add<Line>(custom_ ? *custom_ : setup_.brushes.at(brush_));
    lines_.emplace_back(object);
    strokes_.push_back(false);
    made(int(lines_.size()));
}

void LineCreator::OnUpdate() {
    // Presses and releases are read once a frame, so none is missed between physics steps.
    const Pointer& finger = worldPointer();
    if (finger.pressed && canDraw_) {
        if (!drawing_) makeLine();
        stroking_ = true;
        drawing_->object().ordered(++nextHighestOrder);
        ++nextHighestOrder;
        began();
    }
    if (!stroking_ || !drawing_) return;
    if (finger.held || finger.pressed)
        drawing_->addPoint(drawing_->object().toLocal(finger.world()));
    if (finger.released) {
        stroking_ = false;
        strokes_.back() = drawing_->pointCount() >= shortLine;
        drawing_->simplify(simplifyTolerance);
        drawing_ = nullptr;
        if (const auto tracker = DrawOnWallAnalyticsTracker::Instance())
            tracker->setBrushUseCount();
        finished();
        // The next stroke has its line waiting.
        if (canDraw_) makeLine();
    }
}

int LineCreator::deleteBrush() {
    if (lines_.empty()) return 0;
    canDraw_ = false;
    std::vector<Handle<Object>> kept;
    std::vector<bool> keptStrokes;
    bool strokeTaken = false;
    // Newest first: the waiting line and the dots go, and only the newest real stroke.
    for (std::size_t index = lines_.size(); index-- > 0;) {
        const bool isStroke = strokes_[index];
        if (isStroke && strokeTaken) {
            kept.insert(kept.begin(), lines_[index]);
            keptStrokes.insert(keptStrokes.begin(), true);
            continue;
        }
        strokeTaken |= isStroke;
        if (lines_[index]) lines_[index]->destroy();
    }
    const int removed = int(lines_.size() - kept.size());
    lines_ = std::move(kept);
    strokes_ = std::move(keptStrokes);
    drawing_ = nullptr;
    stroking_ = false;
    return removed;
}

void LineCreator::clear() {
    for (const auto& line : lines_) {
        if (line) line->destroy();
    }
    lines_.clear();
    strokes_.clear();
    drawing_ = nullptr;
    stroking_ = false;
}

std::vector<Handle<Line>> LineCreator::drawings() const {
    std::vector<Handle<Line>> all;
    for (const auto& line : lines_) {
        if (line) all.push_back(line->get<Line>());
    }
    return all;
}

// --- The table

Handle<DecorationTable> DecorationTable::find() {
    return SceneManager::root().getInChildren<DecorationTable>(Search::includeInactive);
}

bool DecorationTable::tutorialSeen() const {
    return hub().getTutorialSeen();
}

std::optional<Category> DecorationTable::tutorialCategory() const {
    const auto& steps = setup_.description.tutorial;
    if (currentStep_ < 1 || currentStep_ > int(steps.size())) return std::nullopt;
    return steps[currentStep_ - 1];
}

int DecorationTable::buttonOf(Category category) const {
    const auto& categories = setup_.description.categories;
    return int(std::ranges::find(categories, category) - categories.begin());
}

void DecorationTable::count(Counter type) {
    if (const auto tracker = DecorationAnalyticsTracker::Instance()) tracker->setCounter(type);
}

std::vector<Handle<Object>> DecorationTable::placed(UndoEvent::Type kind) const {
    std::vector<Handle<Object>> items;
    for (const auto& item : (kind == UndoEvent::Type::shape ? shapes_ : stickers_).items) {
        if (item) items.push_back(item);
    }
    return items;
}

void DecorationTable::OnStarted() {
    const bool reloaded = std::exchange(reloading_, false);
    hub().setPaused(true);
    const auto& description = setup_.description;
    opened_.assign(description.categories.size(), false);
    for (std::size_t index = 0; index < setup_.buttons.size(); ++index) {
        // A category without a button, as the wall's buckets, is always on show.
        if (!setup_.buttons[index]) continue;
        setup_.buttons[index]->get<Button>()->onClick.add(
            this, [this, index] { onCategory(int(index)); });
    }
    setup_.lines->began = {this, [this] {
                               // The next sticker or print lies above this stroke.
                               maxSortIndex = LineCreator::nextHighestOrder;
                               if (setup_.description.isDrawOnWall && isRainedBefore) {
                                   afterRainAction(Category::brushes);
                                   isRainedBefore = false;
                               }
                           }};
    setup_.lines->made = {this, [this](int count) {
                              addNewObject({UndoEvent::Type::brush, count});
                          }};
    setup_.lines->finished = {this, [this] {
                                  if (setup_.description.countsStrokes)
                                      count(Counter::brushUseCount);
                              }};
    setup_.btnNew->onClick.add(this, [this] { onNewClicked(); });
    setup_.btnErase->onClick.add(this, [this] { onEraseClicked(); });
    setup_.btnSave->onClick.add(this, [this] { onSaveClicked(); });
    if (const auto tracker = DecorationAnalyticsTracker::Instance()) {
        if (description.tracker == &DecorationAnalyticsTracker::postcard)
            tracker->setGameType(ScreenNames::DecorCard);
        else if (description.tracker == &DecorationAnalyticsTracker::book)
            tracker->setGameType(ScreenNames::DecorBook);
    }
    if (const auto tracker = DrawOnWallAnalyticsTracker::Instance();
        tracker && description.isDrawOnWall) {
        tracker->setGameType(ScreenNames::DrawingWall);
        tracker->avatarGender = nameOf(hub().getUserGender());
    }
    if (description.isDrawOnWall) {
        // Back, after a rain, is what the child did next.
        hub().onBackPressed = {this, [this] {
                                   if (!std::exchange(isRainedBefore, false)) return;
                                   if (const auto tracker = DrawOnWallAnalyticsTracker::Instance())
                                       tracker->setActionAfterWater(AfterWater::HomeButton);
                               }};
    }
    // What the table was about to show or say is not for the screen that comes next.
    hub().onOverlayShown.add(this, [this] {
        stopRoutines();
        cancelAllCalls();
        speech().hush(*setup_.guide);
    });
    if (setup_.spotlight) setup_.spotlight->setActive(false);
    if (setup_.hand) setup_.hand->setActive(false);
    showFrame(setup_.brushFrames, -1);
    showFrame(setup_.printFrames, 0);
    stickers_.nextOrder = description.stickers.ownOrderFrom.value_or(0);
    shapes_.nextOrder = description.shapes.ownOrderFrom.value_or(0);
    // That category is open at first, its palette not yet on show.
    active_ = std::min(buttonOf(description.opensWith), int(description.categories.size()) - 1);
    // While it teaches, the wall opens a palette only when asked to.
    if (description.isDrawOnWall && !tutorialSeen()) active_.reset();
    // The start colour, which counts as a use and is the undo list's first entry.
    if (!description.colours.empty()) setColor(0, false);
    showCategoryButton();
    if (description.toolRest > 0) {
        rest(*setup_.btnNew);
        rest(*setup_.btnSave);
    }
    switch (description.start) {
        case Description::Start::welcome:
            startGame();
            break;
        case Description::Start::whenCalled:
            beginPlay();
            // A new picture goes straight back to the table.
            if (reloaded) startGame();
            break;
        case Description::Start::afterAWhile:
            beginPlay();
            // Heard on entering, and after every other New.
            if (!reloaded || !prefs().has(welcomeKey))
                prefs().setInt(welcomeKey, 1);
            else
                prefs().deleteKey(welcomeKey);
            after(welcomeDelay, [this] { startGame(); });
            break;
    }
}

void DecorationTable::beginPlay() {
    hub().setPaused(false);
    startRainWithDelay();
    if (setup_.startMusic) setup_.startMusic();
}

bool DecorationTable::welcomeDue() {
    return setup_.description.start != Description::Start::afterAWhile || prefs().has(welcomeKey);
}

void DecorationTable::startGame() {
    if (std::exchange(welcomed_, true)) return;
    startRoutine(welcome());
}

Routine DecorationTable::welcome() {
    const auto& description = setup_.description;
    if (!description.intros.empty()) {
        const GenderedClip intro = Random::pick(description.intros);
        co_await speech().end(speech().say(intro, Turn::interrupt, *setup_.guide));
    }
    // After the wall's intro, a child who knows it paints at once.
    if (welcomeDue() && (description.intros.empty() || !tutorialSeen()))
        co_await speech().end(speech().say(description.welcome, Turn::interrupt, *setup_.guide));
    if (tutorialSeen()) {
        beginPlay();
    } else {
        hub().setPaused(false);
        playTutorialStep();
    }
}

void DecorationTable::startRainWithDelay() {
    if (!setup_.description.isDrawOnWall || rainShowCount_++ > 0) return;
    const int r = Random::range(30, 40);
    after(float(r + 7), "startRain", [this] {
        if (setup_.rain) setup_.rain->startRain();
    });
    after(float(r + 137), "restartRain", [this] {
        if (setup_.rain) setup_.rain->startRain();
    });
}

void DecorationTable::wash() {
    setup_.lines->clear();
    if (setup_.prints) setup_.prints->clear();
}

void DecorationTable::afterRainAction(Category category) {
    const auto tracker = DrawOnWallAnalyticsTracker::Instance();
    if (!tracker) return;
    switch (category) {
        case Category::colours:
            tracker->setActionAfterWater(AfterWater::Paint);
            break;
        case Category::brushes:
            tracker->setActionAfterWater(AfterWater::Brush);
            break;
        case Category::prints:
            tracker->setActionAfterWater(AfterWater::Hand);
            break;
        default:
            break;
    }
}

void DecorationTable::OnDestroyed() {
    speech().hush(*setup_.guide);
    if (!reloading_ && setup_.description.start == Description::Start::afterAWhile)
        prefs().deleteKey(welcomeKey);
}

void DecorationTable::showCategoryButton() {
    for (std::size_t index = 0; index < setup_.buttons.size(); ++index) {
        if (!setup_.buttons[index]) continue;
        const bool open = active_ && *active_ == int(index);
        if (index < setup_.panels.size() && setup_.panels[index]) {
            const Handle<Object> panel = setup_.panels[index];
            if (open && !panel->isActive()) reveal(*panel);
            panel->setActive(open);
        }
        setup_.buttons[index]
            ->moveLocalXTo(open ? setup_.description.openX : setup_.description.closedX, 0.3f)
            .ease(open ? Ease::InBack : Ease::OutBack);
    }
}

// The palette's buttons pop up one after another.
void DecorationTable::reveal(Object& panel) {
    const auto content = panel.find("view/content");
    if (!content) return;
    const auto items = content->children();
    for (int index = 0; index < int(items.size()); ++index) {
        items[index]->killTweens();
        items[index]->scale = {0, 0};
        items[index]->scaleTo(1, 0.3f).delay(0.1f * index).ease(Ease::OutBack);
    }
}

void DecorationTable::onCategory(int index) {
    const Category category = setup_.description.categories.at(index);
    const bool teaching = !tutorialSeen();
    if (teaching) {
        if (tutorialCategory() != category || stepOpen_) return;
        // The prompt closes, and the palette may be used once.
        speech().hush(*setup_.guide);
        if (setup_.spotlight) setup_.spotlight->setActive(false);
        stepOpen_ = true;
    }
    if (isRainedBefore) afterRainAction(category);
    appSounds().playButtonCategorySfx();
    setup_.lines->disableBrush();
    active_ = index;
    opened_.at(index) = true;
    showCategoryButton();
    const Handle<Object> panel =
        index < int(setup_.panels.size()) ? setup_.panels[index] : Handle<Object>();
    if (category == Category::brushes) {
        endTutorial();
        if (std::exchange(firstRun_, false)) onBrush(0);
        // Opening the brushes lets the finger draw with the last brush.
        setup_.lines->enableBrush();
        if (teaching) startRoutine(scrollDemo(panel));
    } else if (stepOpen_) {
        startRoutine(scrollDemo(panel));
    }
}

bool DecorationTable::mayUse(Category category) {
    if (tutorialSeen()) return true;
    if (!stepOpen_ || tutorialCategory() != category) return false;
    stepOpen_ = false;
    // The child has done what the hand showed: it goes, and its demonstration ends with it.
    if (setup_.hand) {
        setup_.hand->killTweens();
        setup_.hand->setActive(false);
    }
    playTutorialStep();
    return true;
}

void DecorationTable::playTutorialStep() {
    if (tutorialSeen()) return;
    if (currentStep_ < int(setup_.description.tutorial.size())) ++currentStep_;
    after(stepDelay, [this] { promptStep(); });
}

void DecorationTable::promptStep() {
    if (tutorialSeen() || stepOpen_ || !tutorialCategory()) return;
    const int index = buttonOf(*tutorialCategory());
    // A palette without a button, always on show, may be used as soon as it is asked for.
    const Handle<Object> button = setup_.buttons.at(index);
    const Handle<Object> target = button ? button : setup_.panels.at(index);
    if (!button) stepOpen_ = true;
    // A spotlight that is gone is left alone.
    if (setup_.spotlight) {
        setup_.spotlight->setActive(true);
        lightUp(*target, !button);
    }
    speech().say(setup_.description.prompts.at(currentStep_ - 1), Turn::interrupt, *setup_.guide);
}

void DecorationTable::lightUp(const Object& target, bool isPalette) {
    if (!setup_.light) return;
    // Around the whole of a palette, round a button; and all of it on the screen, for a light cut
    // by the screen's edge leaves the child a dim screen and nothing to press.
    if (lightSize_.x <= 0) lightSize_ = setup_.light->size;
    Vec2 centre = touchCentre(target), size = lightSize_;
    if (isPalette) {
        Vec2 low{1e9f}, high{-1e9f};
        for (const auto& item : target.children()) {
            low = glm::min(low, item->worldBounds().min);
            high = glm::max(high, item->worldBounds().max);
        }
        centre = (low + high) / 2.f;
        size = high - low + Vec2(0.5f);
    }
    setup_.light->size = size;
    setup_.light->setPosition(intoView(centre, size));
}

void DecorationTable::OnScreenShapeChanged() {
    // The picture's size has been laid out anew for the shape, and the light follows what it
    // lights, which may have moved with the screen's edge.
    if (bookScale_) bookScale_ = setup_.book->scale;
    if (!setup_.spotlight || !setup_.spotlight->isActiveSelf() || !tutorialCategory()) return;
    const int index = buttonOf(*tutorialCategory());
    const Handle<Object> button = setup_.buttons.at(index);
    lightUp(button ? *button : *setup_.panels.at(index), !button);
}

void DecorationTable::endTutorial() {
    if (!tutorialSeen()) {
        if (const auto tracker = DecorationAnalyticsTracker::Instance())
            tracker->isDemoCompleted = 1;
        if (const auto tracker = DrawOnWallAnalyticsTracker::Instance())
            tracker->isDemoCompleted = 1;
        startRainWithDelay();
        hub().setTutorialSeen(true);
        stepOpen_ = false;
    }
    // Destroyed once; a later press finds it gone.
    if (setup_.spotlight) setup_.spotlight->destroy();
    setup_.spotlight = nullptr;
}

// The hand strokes the open palette up and down while its content scrolls along, until the child
// presses: what is under the finger then stands still.
Routine DecorationTable::scrollDemo(Handle<Object> panel) {
    Handle<Object> hand = setup_.hand;
    co_await seconds(demoDelay);
    if (hand) {
        const Vec2 at = panel ? panel->position() : hand->position();
        hand->killTweens();
        hand->setActive(true);
        hand->setPosition(at);
        hand->scale = {0, 0};
        co_await hand->scaleTo(1, 0.35f).ease(Ease::OutBack);
        std::optional<Tween> scroll;
        if (const auto view = panel ? panel->getInChildren<ScrollView>() : nullptr) {
            scroll = Tweens::value(view, 0, 1, 0.6f, [view](float value) { view->setValue(value); })
                         .ease(Ease::Linear)
                         .loops(4, Loop::yoyo);
        }
        const Tween stroke =
            hand->moveTo(at + Vec2(0, 1.6f), 0.6f).ease(Ease::Linear).loops(4, Loop::yoyo);
        co_await until([stroke] { return !stroke.isRunning() || pointer().pressed; });
        if (scroll) scroll->kill();
        stroke.kill();
        if (hand->isActive()) co_await hand->scaleTo(0, 0.25f).ease(Ease::InBack);
        hand->setActive(false);
    }
    if (panel && panel == setup_.panels.at(buttonOf(Category::brushes))) co_await drawingDemo();
}

// The hand zigzags over the picture, and then it is the child's turn.
Routine DecorationTable::drawingDemo() {
    Handle<Object> hand = setup_.hand;
    if (hand) {
        const Vec2 centre = setup_.book->position();
        hand->setActive(true);
        hand->setPosition(centre + Vec2(-1.2f, 1.6f));
        hand->scale = {0, 0};
        co_await hand->scaleTo(1, 0.35f).ease(Ease::OutBack);
        hand->moveXTo(centre.x + 1.2f, 0.25f).ease(Ease::Linear).loops(8, Loop::yoyo);
        co_await hand->moveYTo(centre.y - 1.2f, 1).ease(Ease::Linear).loops(2, Loop::yoyo);
        hand->scaleTo(0, 0.25f).ease(Ease::InBack).onComplete(hand, [hand] {
            hand->setActive(false);
        });
    }
    if (setup_.startMusic) setup_.startMusic();
    co_await seconds(yourTurnDelay);
    speech().say(appSounds().yourTurnLine(), Turn::interrupt, *setup_.guide);
}

void DecorationTable::OnUpdate() {
    // Only in free play, once welcomed, while nothing is said and nothing is being shown.
    const bool quiet = welcomed_ && tutorialSeen() && !hub().paused && !speech().isSpeaking() &&
                       !(setup_.hand && setup_.hand->isActive());
    if (!quiet || pointer().held || pointer().pressed) {
        idle_ = 0;
        return;
    }
    idle_ += Time::delta();
    if (idle_ < idleHint) return;
    idle_ = 0;
    if (const Handle<Object> target = nextToTry()) {
        if (setup_.point) setup_.point();
        startRoutine(showNext(target));
    }
}

Handle<Object> DecorationTable::nextToTry() const {
    for (std::size_t index = 0; index < setup_.buttons.size(); ++index) {
        if (setup_.buttons[index] && !opened_[index]) return setup_.buttons[index];
    }
    if (!savedOnce_) return setup_.btnSave->object();
    return nullptr;
}

// The hand comes to the tool and taps it twice, and the tool wiggles under it.
Routine DecorationTable::showNext(Handle<Object> target) {
    Handle<Object> hand = setup_.hand;
    if (!hand) co_return;
    const Vec2 at = touchCentre(*target);
    hand->killTweens();
    hand->setActive(true);
    hand->setPosition(at + Vec2(1.2f, -1.2f));
    hand->scale = {0, 0};
    co_await hand->scaleTo(1, 0.3f).ease(Ease::OutBack);
    co_await hand->moveTo(at, 0.4f).ease(Ease::OutCubic);
    for (int tap = 0; tap < 2; ++tap) {
        target->shakeScale({.seconds = 0.3f, .strength = 0.12f});
        co_await hand->scaleTo(0.85f, 0.15f);
        co_await hand->scaleTo(1, 0.15f);
    }
    co_await seconds(0.3f);
    co_await hand->scaleTo(0, 0.25f).ease(Ease::InBack);
    hand->setActive(false);
}

void DecorationTable::bounce() {
    startRoutine(bounceBook());
}

Routine DecorationTable::bounceBook() {
    if (!bookScale_) bookScale_ = setup_.book->scale;
    co_await setup_.book->scaleTo(*bookScale_ * 1.05f, 0.1f);
    co_await setup_.book->scaleTo(*bookScale_, 0.05f);
}

void DecorationTable::setColor(int index, bool isBackEvent) {
    // The start colour always passes.
    if (std::exchange(initColorApplied_, true) && !isBackEvent && !mayUse(Category::colours))
        return;
    const bool wall = setup_.description.isDrawOnWall;
    if (const auto tracker = DrawOnWallAnalyticsTracker::Instance(); tracker && wall)
        tracker->setColorUseCount();
    else
        count(Counter::colorUseCount);
    appSounds().playButtonCategorySfx();
    if (!wall) bounce();
    selectedColor_ = setup_.description.colours.at(index).withAlpha(1);
    for (const auto& sprite : setup_.tinted) sprite->color = selectedColor_;
    if (wall) {
        setup_.lines->setInk(selectedColor_);
        // The chosen bucket stands out.
        for (int bucket = 0; bucket < int(setup_.buckets.size()); ++bucket) {
            Object& item = *setup_.buckets[bucket];
            if (bucket == index)
                item.scaleTo(1.1f, 0.25f).delay(0.15f).ease(Ease::OutBack);
            else if (item.scale.y > 1)
                item.scaleTo(1, 0.1f);
        }
    }
    if (!isBackEvent) addNewObject({UndoEvent::Type::color, index});
    if (!isBackEvent && listAddedGameObjects_.size() > 1 && setup_.cheer) setup_.cheer();
}

void DecorationTable::setTexture(int index, bool isBackEvent) {
    if (!isBackEvent && !mayUse(Category::covers)) return;
    applyPattern(setup_.book, {1, 1}, *setup_.pattern, setup_.description.covers.at(index));
    if (!isBackEvent) addNewObject({UndoEvent::Type::cover, index});
    if (!isBackEvent && setup_.cheer) setup_.cheer();
}

void DecorationTable::setSticker(int index, bool isBackEvent) {
    if (!isBackEvent && !mayUse(Category::stickers)) return;
    place(setup_.description.stickers, stickers_, index, isBackEvent);
}

void DecorationTable::setShape(int index, bool isBackEvent) {
    if (!isBackEvent && !mayUse(Category::shapes)) return;
    place(setup_.description.shapes, shapes_, index, isBackEvent);
}

void DecorationTable::place(const Placing& placing, Placed& placed, int index, bool isBackEvent) {
    if (placing.counter) count(*placing.counter);
    appSounds().playButtonCategorySfx();
    const Vec2 anchor = placing.anchors.at(placed.nextAnchor);
    placed.nextAnchor = (placed.nextAnchor + 1) % int(placing.anchors.size());
    int order = maxSortIndex++;
    if (placing.ownOrderFrom) {
        order = placed.nextOrder++;
        maxSortIndex = placed.nextOrder;
    }
    const bool isShape = placing.entry == UndoEvent::Type::shape;
    auto& item =
        setup_.stickers->child(fmt::format("{}{}", isShape ? "shape" : "sticker", placed.made++))
            .at(anchor + Vec2(Random::between(-0.2f, 0.2f), Random::between(-0.2f, 0.2f)))
            .sprite(placing.pictures.at(index), order);
    item.rotation = float(Random::range(placing.tilt[0], placing.tilt[1] + 1));
    item.touchable();
    item.add<StickerDrag>({.cover = setup_.cover, .table = this, .bin = setup_.bin});
    item.scale = Vec2(3 * placing.size);
    item.scaleTo(placing.size, 0.35f).ease(Ease::OutBack);
    placed.items.emplace_back(item);
    if (!isBackEvent) addNewObject({placing.entry, index});
    if (!isBackEvent && setup_.cheer) setup_.cheer();
}

namespace {

// Takes the finger's hold off a placed item, once: false for one already on its way out.
bool letGo(Object& item) {
    const auto drag = item.get<StickerDrag>();
    if (!drag || !drag->isEnabled()) return false;
    drag->setEnabled(false);
    drag->destroy();
    return true;
}

}  // namespace

// The newest item pops away. One that the bin took is only crossed off.
void DecorationTable::takeBack(Placed& placed) {
    if (placed.items.empty()) return;
    const Handle<Object> item = placed.items.back();
    placed.items.pop_back();
    if (!item || !letGo(*item)) return;
    item->killTweens();
    item->scaleTo(0, 0.35f).ease(Ease::InBack).onComplete(item, [item] { item->destroy(); });
}

void DecorationTable::binItem(Object& item) {
    if (!setup_.bin || !letGo(item)) return;
    item.killTweens();
    playEffect("fx/bin");
    const Handle<Object> thrown = item, bin = setup_.bin;
    const Rect mouth = bin->worldBounds();
    item.ordered(++maxSortIndex);
    item.moveTo({mouth.centre().x, mouth.max.y - 0.3f}, 0.23f).ease(Ease::OutQuad);
    item.scaleTo(0, 0.23f).ease(Ease::InBack).onComplete(item, [thrown, bin] {
        if (bin) bin->shakeScale({.seconds = 0.4f, .strength = 0.1f, .vibrato = 11});
        thrown->destroy();
    });
}

void DecorationTable::onBrush(int index) {
    appSounds().playButtonCategorySfx();
    showFrame(setup_.brushFrames, index);
    const auto& widths = setup_.description.widths;
    if (widths.empty()) {
        count(Counter::brushUseCount);
        setup_.lines->setActiveBrush(index);
    } else {
        // The wall counts strokes, not brushes.
        setup_.lines->setActiveBrush(widths.at(index), selectedColor_);
    }
}

void DecorationTable::setPrint(int index) {
    appSounds().playButtonCategorySfx();
    showFrame(setup_.printFrames, index);
    if (setup_.prints) setup_.prints->arm(index);
}

void DecorationTable::printStamped() {
    if (!tutorialSeen()) mayUse(Category::prints);
    if (setup_.cheer) setup_.cheer();
}

void DecorationTable::onEraseClicked() {
    if (!tutorialSeen()) return;
    setup_.lines->disableBrush();
    if (!listAddedGameObjects_.empty()) {
        appSounds().playButtonCategorySfx();
        const UndoEvent newest = listAddedGameObjects_.back();
        listAddedGameObjects_.pop_back();
        // The nearest older entry of the same kind, still in the list.
        const auto older = [&](UndoEvent::Type type) -> std::optional<int> {
            for (auto entry = listAddedGameObjects_.rbegin(); entry != listAddedGameObjects_.rend();
                 ++entry) {
                if (entry->eventTypes == type) return entry->itemIndex;
            }
            return std::nullopt;
        };
        switch (newest.eventTypes) {
            case UndoEvent::Type::color:
                if (const auto index = older(UndoEvent::Type::color)) setColor(*index, true);
                break;
            case UndoEvent::Type::cover:
                if (const auto index = older(UndoEvent::Type::cover)) setTexture(*index, true);
                break;
            case UndoEvent::Type::brush: {
                // The newest entry was one of the lines that go; the others' entries go too.
                int removed = setup_.lines->deleteBrush() - 1;
                for (auto entry = listAddedGameObjects_.end();
                     removed > 0 && entry != listAddedGameObjects_.begin();) {
                    --entry;
                    if (entry->eventTypes != UndoEvent::Type::brush) continue;
                    entry = listAddedGameObjects_.erase(entry);
                    --removed;
                }
                break;
            }
            case UndoEvent::Type::sticker:
                takeBack(stickers_);
                break;
            case UndoEvent::Type::shape:
                takeBack(shapes_);
                break;
        }
        count(Counter::undoUseCount);
    }
    // Drawing comes back only while the brushes are open.
    after(0.5f, "reactivateBrush", [this] {
        if (active_ && setup_.description.categories.at(*active_) == Category::brushes)
            setup_.lines->enableBrush();
    });
}

void DecorationTable::rest(Button& tool) {
    tool.setInteractable(false);
    restsUntil_[&tool == setup_.btnSave.get()] = Time::now() + setup_.description.toolRest;
    const Handle<Button> resting = &tool;
    after(setup_.description.toolRest, [this, resting] {
        if (resting && Time::now() + 1e-4 >= restsUntil_[resting == setup_.btnSave])
            resting->setInteractable(true);
    });
}

void DecorationTable::onNewClicked() {
    if (!tutorialSeen() || !setup_.btnNew->isInteractable()) return;
    appSounds().playButtonCategorySfx();
    AppManager::trackGroupEventPush();
    // The wall is not started again: its rain keeps its time.
    if (setup_.description.isDrawOnWall) return;
    reloading_ = true;
    // Not from within the click: the scene that holds the button is unloaded.
    after(0, [] { SceneManager::load(SceneManager::activeScene()); });
}

void DecorationTable::setButtonsInteractable(bool interactable) {
    setup_.btnErase->setInteractable(interactable);
    // A tool that rests stays so.
    const double now = Time::now() + 1e-4;
    setup_.btnNew->setInteractable(interactable && now >= restsUntil_[0]);
    setup_.btnSave->setInteractable(interactable && now >= restsUntil_[1]);
}

void DecorationTable::onSaveClicked() {
    if (!tutorialSeen() || !setup_.btnSave->isInteractable()) return;
    appSounds().playButtonCategorySfx();
    setup_.lines->disableBrush();
    if (setup_.description.toolRest > 0) rest(*setup_.btnSave);
    setButtonsInteractable(false);
    count(Counter::totalSavedInstances);
    savedOnce_ = true;
    startRoutine(exportImage());
}

Routine DecorationTable::exportImage() {
    co_await endOfFrame();
    stored_ = false;
    setup_.saver->CaptureScreenshot(Screen::capture(), {this, [this] { stored_ = true; }});
    co_await nextFrame();
    setButtonsInteractable(true);
    co_await nextFrame();
    co_await nextFrame();
    // A gallery that refused the picture gets no flash and no word of it.
    if (!stored_) co_return;
    setup_.shutter->object().setActive(true);
    playEffect("fx/shutter");
    setup_.shutter->takeSnapshot();
    co_await seconds(1);
    speech().say(setup_.description.saved, Turn::interrupt, *setup_.guide);
}

// --- Stickers

bool StickerDrag::isOnCover() const {
    return setup_.cover->worldBounds().intersected(object().worldBounds()).size().x > 0;
}

void StickerDrag::OnPressed() {
    object().ordered(++setup_.table->maxSortIndex);
    defPos_ = object().position();
    offset_ = object().position() - worldPointer().world();
}

void StickerDrag::OnDragged() {
    const Vec2 to = worldPointer().world() + offset_;
    object().setPosition(to);
    if (isOnCover()) defPos_ = to;
}

void StickerDrag::OnReleased() {
    if (setup_.bin && setup_.bin->worldBounds().contains(worldPointer().world())) {
        setup_.table->binItem(object());
        return;
    }
    if (isOnCover()) return;
    const Vec2 half = object().worldBounds().size() / 2.f;
    const Vec2 here = object().position(), cover = setup_.cover->position();
    defPos_ += Vec2(here.x > cover.x   ? -half.x
                    : here.x < cover.x ? half.x
                                       : 0,
                    here.y > cover.y   ? -half.y
                    : here.y < cover.y ? half.y
                                       : 0);
    object().moveTo(defPos_, 0.2f).ease(Ease::OutCubic);
}

}  // namespace Nimbrook::Decoration

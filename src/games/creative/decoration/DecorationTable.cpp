#include "games/creative/decoration/DecorationTable.h"

#include <algorithm>

#include "core/AppManager.h"
#include "core/picture/CameraShutterEffectController.h"
#include "core/picture/SaveImageToGallery.h"
#include "core/sound/Effects.h"
#include "core/sound/SfxAppManager.h"
#include "core/sound/Speech.h"
#include "games/creative/decoration/DrawOnWallAnalyticsTracker.h"
#include "games/creative/decoration/PatternPalette.h"
#include "games/creative/decoration/Wall.h"

namespace Nimbrook::Decoration {
namespace {

using Counter = DecorationAnalyticsTracker::CounterTypes;
using AfterWater = DrawOnWallAnalyticsTracker::ActionAfterWater;

// Fewer points than this make a dot or the scribble of a tap, which goes with the next undo.
constexpr int shortLine = 7;
constexpr float simplifyTolerance = 0.02f;
constexpr float stepDelay = 1.3f;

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

void DecorationTable::count(Counter type) {
    if (const auto tracker = DecorationAnalyticsTracker::Instance()) tracker->setCounter(type);
}

void DecorationTable::OnStarted() {
    hub().setPaused(true);
    const auto& description = setup_.description;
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
    setup_.btnNew->onClick.add(this, [this] { onNewClicked(); });
    setup_.btnErase->onClick.add(this, [this] { onEraseClicked(); });
    setup_.btnSave->onClick.add(this, [this] { onSaveClicked(); });
    if (const auto tracker = DecorationAnalyticsTracker::Instance()) {
        tracker->setGameType(description.tracker == &DecorationAnalyticsTracker::postcard
                                 ? ScreenNames::DecorCard
                                 : ScreenNames::DecorBook);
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
    if (setup_.spotlight) setup_.spotlight->setActive(false);
    if (setup_.hand) setup_.hand->setActive(false);
    // That category is open at first; the covers' palette is not yet on show.
    const auto opens = std::ranges::find(description.categories, description.opensWith);
    active_ = int(opens - description.categories.begin());
    // While it teaches, the wall opens a palette only when asked to.
    if (description.isDrawOnWall && !tutorialSeen()) active_.reset();
    // The start colour, which counts as a use and is the undo list's first entry.
    setColor(0, false);
    showCategoryButton();
    startRoutine(welcome());
}

Routine DecorationTable::welcome() {
    const auto& description = setup_.description;
    if (!description.intros.empty()) {
        const GenderedClip intro = Random::pick(description.intros);
        co_await speech().end(speech().say(intro, Turn::interrupt, *setup_.guide));
    }
    // After the wall's intro, a child who knows it paints at once.
    if (description.intros.empty() || !tutorialSeen())
        co_await speech().end(speech().say(description.welcome, Turn::interrupt, *setup_.guide));
    hub().setPaused(false);
    if (tutorialSeen()) {
        startPlay();
    } else {
        playTutorialStep();
    }
}

void DecorationTable::startPlay() {
    startRainWithDelay();
    if (setup_.startMusic) setup_.startMusic();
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
}

void DecorationTable::showCategoryButton() {
    for (std::size_t index = 0; index < setup_.buttons.size(); ++index) {
        if (!setup_.buttons[index]) continue;
        const bool open = active_ && *active_ == int(index);
        if (index < setup_.panels.size() && setup_.panels[index])
            setup_.panels[index]->setActive(open);
        setup_.buttons[index]
            ->moveLocalXTo(open ? setup_.description.openX : setup_.description.closedX, 0.3f)
            .ease(open ? Ease::InBack : Ease::OutBack);
    }
}

void DecorationTable::onCategory(int index) {
    const Category category = setup_.description.categories.at(index);
    if (!tutorialSeen()) {
        if (currentStep_ != index + 1 || stepOpen_) return;
        // The prompt closes, and the palette may be used once.
        speech().hush(*setup_.guide);
        if (setup_.spotlight) setup_.spotlight->setActive(false);
        stepOpen_ = true;
    }
    if (isRainedBefore) afterRainAction(category);
    appSounds().playButtonCategorySfx();
    setup_.lines->disableBrush();
    active_ = index;
    showCategoryButton();
    if (category == Category::brushes) {
        endTutorial();
        if (std::exchange(firstRun_, false)) onBrush(0);
        // Opening the brushes lets the finger draw with the last brush.
        setup_.lines->enableBrush();
    } else if (stepOpen_ && setup_.panels.at(index)) {
        startRoutine(showHand(setup_.panels.at(index)));
    }
}

bool DecorationTable::mayUse(Category category) {
    if (tutorialSeen()) return true;
    if (!stepOpen_ || setup_.description.categories.at(currentStep_ - 1) != category) return false;
    stepOpen_ = false;
    playTutorialStep();
    return true;
}

void DecorationTable::playTutorialStep() {
    if (tutorialSeen()) return;
    if (currentStep_ < int(setup_.description.categories.size())) ++currentStep_;
    after(stepDelay, [this] { promptStep(); });
}

void DecorationTable::promptStep() {
    if (tutorialSeen() || stepOpen_) return;
    const int index = currentStep_ - 1;
    // A palette without a button, always on show, may be used as soon as it is asked for.
    const Handle<Object> button = setup_.buttons.at(index);
    const Handle<Object> target = button ? button : setup_.panels.at(index);
    if (!button) stepOpen_ = true;
    // A spotlight that is gone is left alone.
    if (setup_.spotlight) {
        setup_.spotlight->setActive(true);
        if (setup_.light) {
            setup_.light->setPosition(target->position());
            // Around the whole of a palette, round a button.
            if (lightSize_.x <= 0) lightSize_ = setup_.light->size;
            setup_.light->size = lightSize_;
            if (!button) {
                Vec2 low{1e9f}, high{-1e9f};
                for (const auto& item : target->children()) {
                    low = glm::min(low, item->worldBounds().min);
                    high = glm::max(high, item->worldBounds().max);
                }
                setup_.light->setPosition((low + high) / 2.f);
                setup_.light->size = high - low + Vec2(0.5f);
            }
        }
    }
    speech().say(setup_.description.prompts.at(index), Turn::interrupt, *setup_.guide);
}

void DecorationTable::endTutorial() {
    if (!tutorialSeen()) {
        if (const auto tracker = DecorationAnalyticsTracker::Instance())
            tracker->isDemoCompleted = 1;
        if (const auto tracker = DrawOnWallAnalyticsTracker::Instance())
            tracker->isDemoCompleted = 1;
        startRainWithDelay();
        startRoutine(drawWithHand());
        hub().setTutorialSeen(true);
        stepOpen_ = false;
        if (setup_.startMusic) setup_.startMusic();
        appSounds().playYourTurnVo(0.7f);
    }
    // Destroyed once; a later press finds it gone.
    if (setup_.spotlight) setup_.spotlight->destroy();
    setup_.spotlight = nullptr;
}

Routine DecorationTable::showHand(Handle<Object> target) {
    if (!setup_.hand) co_return;
    Handle<Object> hand = setup_.hand;
    hand->setActive(true);
    hand->setPosition(target->position());
    hand->scale = {0, 0};
    co_await hand->scaleTo(1, 0.35f).ease(Ease::OutBack);
    co_await hand->moveTo(target->position() + Vec2(0, 1.2f), 0.6f);
    co_await hand->moveTo(target->position(), 0.6f);
    co_await hand->scaleTo(0, 0.25f).ease(Ease::InBack);
    hand->setActive(false);
}

// The hand zigzags down the picture and back up, as a finger draws.
Routine DecorationTable::drawWithHand() {
    if (!setup_.hand) co_return;
    Handle<Object> hand = setup_.hand;
    const Vec2 from = setup_.cover->position() + Vec2(-2, 2.5f);
    hand->killTweens();
    hand->setActive(true);
    hand->setPosition(from);
    hand->scale = {0, 0};
    co_await hand->scaleTo(1, 0.35f).ease(Ease::OutBack);
    hand->moveXTo(from.x + 2, 0.25f).loops(8, Loop::yoyo);
    co_await hand->moveYTo(from.y - 3.5f, 1).loops(2, Loop::yoyo);
    co_await hand->scaleTo(0, 0.25f).ease(Ease::InBack);
    hand->setActive(false);
}

void DecorationTable::bounce() {
    startRoutine(bounceBook());
}

Routine DecorationTable::bounceBook() {
    co_await setup_.book->scaleTo(1.05f, 0.1f);
    co_await setup_.book->scaleTo(1, 0.05f);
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
    count(Counter::stickerUseCount);
    appSounds().playButtonCategorySfx();
    const auto& anchors = setup_.description.anchors;
    const Vec2 anchor = anchors.at(nextAnchor_);
    nextAnchor_ = (nextAnchor_ + 1) % int(anchors.size());
    auto& sticker =
        setup_.stickers->child(fmt::format("sticker{}", currentSticker_++))
            .at(anchor + Vec2(Random::between(-0.2f, 0.2f), Random::between(-0.2f, 0.2f)))
            .sprite(setup_.description.stickers.at(index), maxSortIndex++);
    sticker.touchable();
    sticker.add<StickerDrag>({.cover = setup_.cover, .table = this});
    sticker.scale = {3, 3};
    sticker.scaleTo(1, 0.35f).ease(Ease::OutBack);
    placed_.emplace_back(sticker);
    if (!isBackEvent) addNewObject({UndoEvent::Type::sticker, index});
    if (!isBackEvent && setup_.cheer) setup_.cheer();
}

void DecorationTable::onBrush(int index) {
    appSounds().playButtonCategorySfx();
    if (setup_.highlight) setup_.highlight(Category::brushes, index);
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
    if (setup_.highlight) setup_.highlight(Category::prints, index);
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
                std::erase_if(placed_, [](const Handle<Object>& item) { return !item; });
                if (!placed_.empty()) {
                    placed_.back()->destroy();
                    placed_.pop_back();
                }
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

void DecorationTable::onNewClicked() {
    if (!tutorialSeen()) return;
    appSounds().playButtonCategorySfx();
    AppManager::trackGroupEventPush();
    // The wall is not started again: its rain keeps its time.
    if (setup_.description.isDrawOnWall) return;
    // Not from within the click: the scene that holds the button is unloaded.
    after(0, [] { SceneManager::load(SceneManager::activeScene()); });
}

void DecorationTable::setButtonsInteractable(bool interactable) {
    for (const auto& button : {setup_.btnNew, setup_.btnSave, setup_.btnErase})
        button->setInteractable(interactable);
}

void DecorationTable::onSaveClicked() {
    if (!tutorialSeen() || !setup_.btnSave->isInteractable()) return;
    appSounds().playButtonCategorySfx();
    setup_.lines->disableBrush();
    setButtonsInteractable(false);
    count(Counter::totalSavedInstances);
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

/*
 * Plays the library's last scene, from the clerk's table to the stamped books. `startScene` moves
 * up to three books from the basket to the table, and five seconds later the view changes behind a
 * fader to flat books seen from above. A tap on one opens its cover and calls back to the desk,
 * which sends the stamp tool; the tool prints through `setStamp` and reports when it is done. The
 * third report ends the scene through `onDone`. The desk's `isStampingAnimationPlaying` keeps the
 * books to one at a time.
 */
#include "games/shop/library/LibraryDesk.h"

#include <cctype>

#include "core/AppManager.h"
#include "core/sound/Effects.h"
#include "core/tutorial/TutorialProps.h"
#include "games/shop/library/LibraryBooks.h"
#include "platform/Runtime.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"

namespace Nimbrook {

namespace {

constexpr float deskBasketScale = 0.75f;
constexpr float deskBookScale = 1.5f;
constexpr float topViewAfter = 5;
constexpr float faderSeconds = 0.13f;
constexpr float finalSceneAfter = 2;

constexpr float settleFrom = 1.35f;
constexpr float settleSeconds = 0.5f;
constexpr int openOrder = 110;
constexpr int closedOrder = 100;
// Cover and tool run side by side from the tap. The cover is open from 0.65 to 2.65 s, and the
// tool prints at 1.7 + 0.175 = 1.875 s, inside that span. The stamping is reported at 2.875 s and
// the cover is shut at 3.3 s, so the tool accepts work again before the next book can be tapped.
// Keep that order when changing these times.
constexpr float coverSeconds = 0.65f;
constexpr float coverStaysOpen = 2;

constexpr float flySeconds = 1.7f;
constexpr float pressSeconds = 0.175f;
constexpr float liftSeconds = 0.07f;
constexpr float completionAfter = 1;
constexpr float praiseAfter = 1;
constexpr float movingGrowth = 1.5f;

constexpr float handGrowDelay = 0.35f;
constexpr float handGrowSeconds = 0.37f;
constexpr float handPulseSeconds = 0.75f;
constexpr const char* handId = "handTutorialAnimation5";

// Today, in the Arabic-Indic digits of the game's other numbers.
std::string stampDate() {
    std::string date;
    for (const char character : device().formatDate("%Y-%m-%d")) {
        // The cast is needed because `std::isdigit` is undefined for negative values of `char`.
        // The dashes pass through unchanged.
        date += std::isdigit(static_cast<unsigned char>(character))
                    ? inArabicDigits(character - '0')
                    : std::string(1, character);
    }
    return date;
}

}  // namespace

void LibraryStampToolController::OnCreated() {
    isStampingInProgress_ = false;
    // Must be read before `resetPosition` enlarges the tool: a scale of 0.8 is kept for the press,
    // and 1.2 is used in flight.
    stampingScale_ = object().scale;
    movingScale_ = stampingScale_ * movingGrowth;
    resetPosition();
}

void LibraryStampToolController::resetPosition() {
    object().setPosition({setup_.restX, static_cast<float>(Random::range(-3, 3))});
    object().scale = movingScale_;
}

void LibraryStampToolController::stampNow(Object& book, std::function<void()> onStampingCompleted) {
    // A call during a stamping is dropped together with its callback, so the caller has to keep
    // stampings apart.
    if (isStampingInProgress_) return;
    cancelCalls("completion");
    isStampingInProgress_ = true;
    onStampingCompleted_ = std::move(onStampingCompleted);
    auto& tool = object();
    // As a child of the book the tool can be aimed with positions inside the book, so this comes
    // before the target and the resting place are used.
    tool.setParent(book);
    // A spot that is switched off still counts; a book with no spot is stamped at its own
    // position.
    const auto spot = book.getInChildren<LibraryStampContainer>(Search::includeInactive);
    const Vec2 target = spot ? spot->object().position() : book.position();
    resetPosition();
    // The tool turns with its new parent, so the book's rotation is taken off: a spot at 30
    // degrees on a book at 10 leaves 20.
    tool.rotation = spot ? spot->object().worldRotation() - book.worldRotation() : 0;
    // The callbacks below run seconds later and test this handle, since the book may be gone by
    // then.
    const Handle<Object> stamped(book);
    tool.moveTo(target, flySeconds).ease(Ease::InOutCubic).onComplete(*this, [this, stamped] {
        object()
            .scaleTo(stampingScale_, pressSeconds)
            .ease(Ease::InCubic)
            .onComplete(*this, [this, stamped] {
                playEffect(setup_.thumpSfx);
                if (stamped) {
                    if (const auto pages = stamped->get<LibraryStampingController>()) {
                        // The print appears at the end of the press, while the tool still covers
                        // it.
                        pages->setStamp();
                    }
                }
                after(completionAfter, "completion", [this] {
                    // Cleared before the callback, so that the callback may start the next
                    // stamping.
                    isStampingInProgress_ = false;
                    if (onStampingCompleted_) onStampingCompleted_();
                });
                object().scaleTo(movingScale_, liftSeconds).onComplete(*this, [this] {
                    startRoutine(praise());
                });
                const Vec2 away{setup_.restX, static_cast<float>(Random::range(-3, 3))};
                object()
                    .moveTo(away, flySeconds)
                    .ease(Ease::InOutCubic)
                    .onComplete(*this, [stamped] {
                        if (!stamped) return;
                        if (const auto collider = stamped->get<Collider>()) collider->destroy();
                    });
            });
    });
}

Routine LibraryStampToolController::praise() {
    co_await seconds(praiseAfter);
    // Speaks on even draws alone, so the praise does not follow every stamp.
    if (Random::range(1, 10) % 2 == 0 && setup_.voice) {
        setup_.voice->playVo(LibraryVoType::correct);
    }
}

void LibraryStampingController::OnEnabled() {
    auto& book = object();
    // Taken on the first enabling alone. Later the scale may still be enlarged, and reading it
    // again would make 1 into 1.35 and then into 1.82.
    if (bookDefScale_ == Vec2(0)) bookDefScale_ = book.scale;
    if (Shop::isFourByThree()) {
        bookDefScale_ = Vec2(setup_.scaleAt4by3);
        book.setPosition({setup_.xAt4by3, book.position().y});
    }
    // The book waits enlarged until `showBook` lets it settle to its normal size.
    book.scale = bookDefScale_ * settleFrom;
    if (setup_.stamp) setup_.stamp->setActive(false);
    if (setup_.bookCover) bookCoverDefRotation_ = setup_.bookCover->tilt;
}

void LibraryStampingController::showBook(const std::vector<Picture>& list,
                                         const std::string& bookName, float delay,
                                         std::function<void(Object&)> onBookStampClicked) {
    onBookStampClicked_ = std::move(onBookStampClicked);
    bookSpriteName_ = bookName + "Flat";
    for (const auto& picture : list) {
        const std::string& name = picture.name();
        // Compares the end of the picture's name, which may have a path in front. The length test
        // comes first because the subtraction would wrap around for a shorter name. If several
        // pictures fit, the last one stays.
        const bool same = name.size() >= bookSpriteName_.size() &&
                          name.compare(name.size() - bookSpriteName_.size(), std::string::npos,
                                       bookSpriteName_) == 0;
        if (!same || !setup_.bookCover) continue;
        if (const auto sprite = setup_.bookCover->get<Sprite>()) sprite->picture = picture;
    }
    object().scaleTo(bookDefScale_, settleSeconds).delay(delay);
}

void LibraryStampingController::OnTapped() {
    // A book answers its first tap alone, though it keeps its collider until the stamp has gone.
    if (taken_) return;
    const auto desk = object().getInParents<LibraryCashSceneController>();
    // Comes before `taken_` is set, so a book tapped while another is being stamped can still be
    // tapped afterwards.
    if (desk && desk->isStampingAnimationPlaying) return;
    taken_ = true;
    if (desk) desk->isStampingAnimationPlaying = true;
    // Lifts the book above its neighbours while its cover swings open; `openCover` puts it back
    // once the cover has shut.
    object().ordered(openOrder);
    if (!onBookStampClicked_) return;
    onBookStampClicked_(object());
    playEffect(setup_.openSfx);
    openCover();
}

void LibraryStampingController::openCover() {
    const auto cover = setup_.bookCover;
    if (!cover) return;
    const std::string id = "bookCoverAnimation" + bookSpriteName_;
    // Opening and closing share one id per book, so a single kill stops whichever is running.
    Tweens::kill(id);
    cover->tiltTo({bookCoverDefRotation_.x, 180}, coverSeconds)
        .ease(Ease::InOutCubic)
        .id(id)
        .onComplete(*this, [this, cover, id] {
            Tweens::kill(id);
            cover->tiltTo(bookCoverDefRotation_, coverSeconds)
                .delay(coverStaysOpen)
                .ease(Ease::InOutCubic)
                .id(id)
                .onComplete(*this, [this] {
                    object().ordered(closedOrder);
                    const auto desk = object().getInParents<LibraryCashSceneController>();
                    // Frees the desk for the next book only when this cover has closed.
                    if (desk) desk->isStampingAnimationPlaying = false;
                });
        });
}

void LibraryStampingController::setStamp() {
    if (!setup_.stamp) return;
    setup_.stamp->setActive(true);
    if (setup_.stampTxt) {
        if (const auto text = setup_.stampTxt->get<Text>()) {
            text->text = stampDate();
        }
    }
}

void LibraryCashSceneController::OnCreated() {
    if (const auto fader = setup_.cashFader) {
        fader->opacity = 0;
        fader->setActive(false);
    }
    for (const auto& shown : setup_.listItemsToShowAfterClerk) {
        if (shown) shown->setActive(false);
    }
    if (setup_.handTutorial) setup_.handTutorial->setActive(false);
}

void LibraryCashSceneController::startScene() {
    stampItemsCount_ = 0;
    stampItemsMax_ = 3;
    startRoutine(placeBasket());
    if (setup_.holdShop) setup_.holdShop();
    listItems_.clear();
    if (const auto basket = setup_.basket) {
        for (const auto& picker : basket->getAllInChildren<Shop::ItemPicker>()) {
            // The desk has room for three books; further ones stay in the basket.
            if (listItems_.size() == 3) break;
            listItems_.emplace_back(&picker->object());
        }
        for (std::size_t index = 0; index < listItems_.size(); ++index) {
            auto& book = *listItems_[index];
            // The books must leave the basket before it is switched off below, or they would
            // vanish with it.
            if (setup_.itemsContainerWithClerk) book.setParent(*setup_.itemsContainerWithClerk);
            if (index < setup_.listItemDefPositionsWithClerk.size()) {
                if (const auto spot = setup_.listItemDefPositionsWithClerk[index]) {
                    book.setPosition(spot->position());
                }
            }
            book.scale = Vec2(deskBookScale);
            book.ordered(setup_.itemsContainerWithClerk
                             ? setup_.itemsContainerWithClerk->order() + 1
                             : book.order());
        }
        basket->setActive(false);
    }
    if (setup_.voice) setup_.voice->playVo(LibraryVoType::letUsPay);
    after(topViewAfter, "startStampingBooksScene", [this] { startStampingBooksScene(); });
}

Routine LibraryCashSceneController::placeBasket() {
    const auto basket = setup_.basket;
    if (!basket || !setup_.basketContainer) co_return;
    basket->setParent(*setup_.basketContainer);
    co_await seconds(0.1f);
    // The basket may have been destroyed during the wait, so the handle is tested again.
    if (!basket) co_return;
    basket->localPosition = {};
    basket->scale = Vec2(deskBasketScale);
    if (const auto controller = basket->get<Shop::BasketController>()) controller->destroy();
}

void LibraryCashSceneController::startStampingBooksScene() {
    const auto fader = setup_.cashFader;
    if (!fader) return;
    fader->setActive(true);
    // The views are exchanged in the callback, when the fader covers the screen, so the child does
    // not see the swap.
    fader->fadeTo(1, faderSeconds).onComplete(*this, [this, fader] {
        for (const auto& book : listItems_) setup_.listItemsToHideWithClerk.push_back(book);
        for (const auto& hidden : setup_.listItemsToHideWithClerk) {
            if (hidden) hidden->setActive(false);
        }
        for (const auto& shown : setup_.listItemsToShowAfterClerk) {
            if (shown) shown->setActive(true);
        }
        // Each book from above shows the book of its own room.
        static constexpr float delays[] = {0.5f, 0.7f, 0.9f};
        for (std::size_t at = 0; at < setup_.listBooksOnTableTopView.size(); ++at) {
            const auto top = setup_.listBooksOnTableTopView[at];
            if (!top || at >= setup_.flatCovers.size()) continue;
            std::string name;
            for (const auto& book : listItems_) {
                for (const auto& flat : setup_.flatCovers[at]) {
                    // The slash makes the whole last part of the path count: a book named
                    // "plantBook2" fits a picture ending in "/plantBook2Flat". The match sorts the
                    // books by room, whatever order they had in the basket.
                    if (book && flat.name().ends_with("/" + book->name + "Flat")) name = book->name;
                }
            }
            // The books settle one after another, at 0.5, 0.7 and 0.9 s; the clamp gives any
            // further one 0.9 s too.
            top->showBook(setup_.flatCovers[at], name, delays[std::min<std::size_t>(at, 2)],
                          [this](Object& book) { onStampBook(book); });
        }
        fader->fadeTo(0, faderSeconds).onComplete(*this, [this, fader] {
            fader->setActive(false);
            onStartScene();
        });
    });
}

void LibraryCashSceneController::onStampBook(Object& book) {
    stopHandTutorial();
    if (setup_.stampTool) {
        setup_.stampTool->stampNow(book, [this] { onStampingBookCompleted(); });
    }
}

void LibraryCashSceneController::onStampingBookCompleted() {
    ++stampItemsCount_;
    // Tests for equality, so the ending is scheduled once, by the third book, and not again by a
    // later report.
    if (stampItemsCount_ != stampItemsMax_) return;
    after(finalSceneAfter, "showFinalScene", [this] {
        if (setup_.onDone) setup_.onDone({});
        if (const auto fader = setup_.cashFader) {
            fader->fadeTo(0, faderSeconds).onComplete(*this, [fader] {
                if (fader) fader->setActive(false);
            });
        }
    });
}

void LibraryCashSceneController::onStartScene() {
    const auto hand = setup_.handTutorial;
    if (Shop::tutorialSeen() || !hand) return;
    // Growing and tapping share this id, so a restart does not leave an older tween working on the
    // same scale.
    Tweens::kill(handId);
    hand->setActive(true);
    hand->scale = Vec2(0);
    hand->scaleTo(1, handGrowSeconds)
        .delay(handGrowDelay)
        .ease(Ease::OutBack)
        .id(handId)
        .onComplete(*this, [hand] {
            // A tap, again and again, each from the hand's full size, with a rest between two: a
            // hand that tapped on without a pause had the screen drawn again at every frame.
            if (hand)
                hand->scaleTo(0.9f, handPulseSeconds)
                    .ease(Ease::OutBack)
                    .loops(Tween::forever, Loop::restart)
                    .rests(showingRest)
                    .id(handId);
        });
}

void LibraryCashSceneController::stopHandTutorial() {
    const auto hand = setup_.handTutorial;
    if (Shop::tutorialSeen() || !hand) return;
    // The tapping loops forever and has to be killed first, or it would go on changing the scale
    // while the hand shrinks.
    Tweens::kill(handId);
    hand->scaleTo(0, handGrowSeconds).ease(Ease::InBack).id(handId).onComplete(*this, [hand] {
        if (hand) hand->setActive(false);
    });
}

}  // namespace Nimbrook

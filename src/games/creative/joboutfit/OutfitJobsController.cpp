/*
 * Runs the rounds of the dressing game. OnStarted shuffles the jobs, then either shows the first
 * one in the bubble or starts the tutorial, whose end shows it. Each stop of a carousel reaches
 * pieceShown, which keeps one flag per piece and sets celebrating_ once all three are true. That
 * lock holds until nextOutfit clears the flags and shows the next job, and it stays on after the
 * last outfit. Meanwhile OnUpdate counts the idle seconds and lets beckon point at a piece that is
 * still wrong.
 */
#include "games/creative/joboutfit/OutfitJobsController.h"

#include <algorithm>

#include "analytics/AnalyticsManager.h"
#include "avatar/AvatarHeadController.h"
#include "core/AppManager.h"
#include "core/sound/Speech.h"
#include "core/tutorial/HandTutorialController.h"
#include "games/creative/joboutfit/JobOutfitAnalyticsTracker.h"
#include "games/creative/joboutfit/OutfitAssetsController.h"

namespace Nimbrook {
namespace {

constexpr float bubbleDelay = 2.3f;
constexpr float partSeconds = 0.2f;
constexpr float wishPause = 0.25f;

bool contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

}  // namespace

bool belongsToJob(OutfitPiece piece, const std::string& item, const std::string& keyword,
                  const std::vector<std::string>& hatlessJobs) {
    // Every name contains the empty string, so without this test each item would fit as long as no
    // job has been chosen.
    if (keyword.empty()) return false;
    if (piece == OutfitPiece::HAT && contains(hatlessJobs, keyword)) return item == noHatItem;
    return item.find(keyword) != std::string::npos;
}

// --- The bubble

void OutfitJobsIndicatorController::OnCreated() {
    // Read before hideBubble sets the scales to 0. The first part's scale serves as the full size
    // of all parts.
    if (!setup_.parts.empty()) bubbleDefScale_ = setup_.parts.front()->scale;
    hideBubble(false);
}

// The flag falls at once, while the parts may still be shrinking, so idle hints and the figure's
// answers stop immediately. Animated, part n starts after n times 0.2 s: with three parts the last
// one is gone after 0.6 s, which is the time popIn allows before its own delay.
void OutfitJobsIndicatorController::hideBubble(bool animate) {
    isShowing_ = false;
    for (std::size_t index = 0; index < setup_.parts.size(); ++index) {
        auto& part = *setup_.parts[index];
        if (animate) {
            part.scaleTo(0, partSeconds)
                .delay(partSeconds * static_cast<float>(index))
                .ease(Ease::InBack);
        } else {
            part.scale = Vec2(0);
        }
    }
}

void OutfitJobsIndicatorController::showBubble(Picture jobImage, std::string jobName, float delay) {
    // Ends a pop-in that is still under way, so that two of them never scale the same parts or
    // speak over each other.
    stopRoutines();
    startRoutine(popIn(std::move(jobImage), std::move(jobName), delay));
}

Routine OutfitJobsIndicatorController::popIn(Picture jobImage, std::string jobName, float delay) {
    hideBubble(true);
    const float count = static_cast<float>(setup_.parts.size());
    co_await seconds(count * partSeconds + delay);
    for (std::size_t index = 0; index + 1 < setup_.parts.size(); ++index) {
        setup_.parts[index]->scaleTo(bubbleDefScale_, partSeconds).ease(Ease::OutBack);
        co_await seconds(partSeconds);
    }
    // The last part is still at scale 0 here, so the child never sees the picture change on an
    // open bubble.
    jobName_ = std::move(jobName);
    setup_.picture->get<Sprite>()->picture = jobImage;
    co_await setup_.parts.back()->scaleTo(bubbleDefScale_, partSeconds).ease(Ease::OutBack);
    // Raised before the wish is spoken. OnUpdate asks for silence separately, so the idle time
    // starts to count only when the speech is over.
    isShowing_ = true;
    co_await sayWish();
}

Routine OutfitJobsIndicatorController::sayWish() {
    auto& speaker = setup_.speaker ? *setup_.speaker : object();
    const bool girl = hub().isGirl();
    speech().say(setup_.opening, Turn::interrupt, speaker);
    const AudioClip opening = girl ? setup_.opening.girl : setup_.opening.boy;
    // The wish follows a quarter of a second after the opening: a clip of 2 s gives a wait of 2.25
    // s.
    co_await seconds(opening.length() + wishPause);
    const auto& wishes = girl ? setup_.wishesGirl : setup_.wishesBoy;
    // Takes the first clip whose name holds the keyword; without a match the figure says just its
    // opening.
    const auto wish = std::find_if(wishes.begin(), wishes.end(), [this](const AudioClip& clip) {
        return clip.name().find(jobName_) != std::string::npos;
    });
    if (wish != wishes.end()) speech().say(*wish, Turn::queue, speaker);
}

// --- The game

bool OutfitJobsController::tutorialSeen() const {
    return !AppManager::instance || hub().getTutorialSeen();
}

void OutfitJobsController::OnStarted() {
    // dressBody reads the skin colour from the avatar, so the avatar is loaded first.
    setup_.avatar->loadAvatar(false, false, false);
    dressBody();
    hub().showProgressBar(outfitsToWin, false, true);
    activeIndex_ = 0;
    auto jobs = hub().isGirl() ? setup_.jobsGirl : setup_.jobsBoy;
    jobs_ = AppManager::ShuffleList(jobs);
    if (auto tracker = JobOutfitAnalyticsTracker::Instance()) {
        tracker->avatarGender = nameOf(hub().getUserGender());
        tracker->IsStarted = 1;
        tracker->maxScore = outfitsToWin;
    }
    if (auto analytics = AnalyticsManager::Instance()) {
        analytics->StartSession(AnalyticsNames::JobsOutfitSessionFileName);
    }
    if (tutorialSeen()) {
        if (setup_.hand) setup_.hand->object().destroy();
        showBubbleCharacter();
    } else {
        speech().say(setup_.tutorialLine, Turn::interrupt, object());
        if (setup_.hand) setup_.hand->object().setActive(true);
        // No job has been chosen yet, so characterKeyword_ is still empty and belongsToJob accepts
        // no item for it.
        playTutorialStep();
    }
}

void OutfitJobsController::OnUpdate() {
    // How long the child may think before the arrows beckon.
    constexpr float idleHint = 10;
    const bool waiting = tutorialSeen() && setup_.bubble->isShowing() && !celebrating_ &&
                         !hub().paused && !speech().isSpeaking();
    // A touch, a pause or speech sets the count back to zero instead of halting it: after 9 s of
    // waiting, one tap starts the full 10 s again.
    if (!waiting || pointer().held || pointer().pressed) {
        idle_ = 0;
        return;
    }
    idle_ += Time::delta();
    if (idle_ < idleHint) return;
    idle_ = 0;
    beckon();
}

void OutfitJobsController::beckon() {
    // In the same order as the carousels in the setup. With the hat right and the shirt wrong, the
    // shirt's arrows shake and the trousers wait their turn. A missing carousel is passed over.
    const bool right[] = {isHatCorrect_, isShirtCorrect_, isPantCorrect_};
    for (std::size_t index = 0; index < setup_.carousels.size() && index < std::size(right);
         ++index) {
        if (right[index] || !setup_.carousels[index]) continue;
        for (Object* arrow :
             {&setup_.carousels[index]->btnNext(), &setup_.carousels[index]->btnPrev()})
            arrow->shakeScale({.seconds = 0.8f, .strength = 0.25f, .vibrato = 4});
        return;
    }
}

void OutfitJobsController::dressBody() {
    if (!setup_.body) return;
    const auto& skin = setup_.avatar->getActiveSkinColor();
    auto sprite = setup_.body->get<Sprite>();
    // A suffix other than these three leaves the body's picture as it is.
    if (skin.empty()) {
        sprite->picture = setup_.bodyTan;
    } else if (skin == "_D") {
        sprite->picture = setup_.bodyDark;
    } else if (skin == "_W") {
        sprite->picture = setup_.bodyLight;
    }
}

void OutfitJobsController::showBubbleCharacter() {
    // The index runs on past the end and wraps: with two jobs, three outfits show jobs 0, 1 and 0.
    // The list must not be empty, since the remainder by its size is taken.
    const auto& job = jobs_.at(activeIndex_ % jobs_.size());
    characterKeyword_ = job.keyword;
    setup_.bubble->showBubble(job.picture, job.keyword, bubbleDelay);
    ++activeIndex_;
}

// Stores the flag first, even during a celebration, so a piece that is turned away again counts as
// wrong. It returns true once per outfit, because celebrating_ then stops further calls until
// nextOutfit.
bool OutfitJobsController::pieceShown(OutfitPiece piece, bool fits) {
    switch (piece) {
        case OutfitPiece::HAT:
            isHatCorrect_ = fits;
            break;
        case OutfitPiece::SHIRT:
            isShirtCorrect_ = fits;
            break;
        case OutfitPiece::PANT:
            isPantCorrect_ = fits;
            break;
    }
    if (celebrating_) return false;
    if (!(isHatCorrect_ && isShirtCorrect_ && isPantCorrect_)) {
        // The figure answers only once it has said what it wishes for.
        const auto& answer = fits ? setup_.onRightPiece : setup_.onWrongPiece;
        if (answer && setup_.bubble->isShowing()) answer();
        return false;
    }
    celebrating_ = true;
    // Raised before isWon is asked below, so the third outfit already counts as the win.
    ++outfits_;
    hub().addStepProgressbar(true);
    if (auto tracker = JobOutfitAnalyticsTracker::Instance()) {
        tracker->IsStarted = 1;
        ++tracker->userScore;
        // Counted with the last outfit, so that a visit left on the end screen is complete.
        if (isWon()) tracker->isCompleted = 1;
    }
    if (setup_.onOutfit) setup_.onOutfit();
    return true;
}

void OutfitJobsController::nextOutfit() {
    if (isWon()) {
        if (auto tracker = JobOutfitAnalyticsTracker::Instance()) {
            tracker->IsStarted = 1;
            tracker->isCompleted = 1;
        }
        // celebrating_ stays true here, which keeps the carousels locked and the arrows still
        // after the win.
        return;
    }
    celebrating_ = false;
    isHatCorrect_ = isShirtCorrect_ = isPantCorrect_ = false;
    showBubbleCharacter();
}

void OutfitJobsController::playTutorialStep() {
    const auto& positions = setup_.tutorialPositions;
    // The callback of the last step ends here, since the index has then passed the list.
    if (tutorialStep_ >= static_cast<int>(positions.size())) return;
    auto& carousel = *positions[tutorialStep_];
    const bool previous = tutorialStep_ % 2 == 1;
    auto& target = previous ? carousel.btnPrev() : carousel.btnNext();
    carousel.setActiveButtonTutorial(previous ? 1 : 0, [this] { playTutorialStep(); });
    ++tutorialStep_;
    if (setup_.hand) {
        auto container = carousel.swipeAreaContainer().parent();
        setup_.hand->moveTo(target.position(), *container, true);
    }
    if (tutorialStep_ == static_cast<int>(positions.size())) endTutorial();
}

void OutfitJobsController::endTutorial() {
    hub().setTutorialSeen(true);
    if (setup_.hand) setup_.hand->object().destroy();
    showBubbleCharacter();
    const auto& positions = setup_.tutorialPositions;
    // Entries are taken in pairs, next arrow then previous arrow of one carousel, so every second
    // entry reaches each carousel once: 0, 2 and 4 of six.
    for (std::size_t index = 0; index < positions.size(); index += 2) {
        positions[index]->setTutorialFinished();
    }
}

}  // namespace Nimbrook

/*
 * Runs the dressing-up screen: it builds the profile and clothes buttons, draws the active profile
 * on one skeleton, and turns taps into stored changes. A tap ends in a setter that shows or hides
 * slots, and the chosen number goes to the AvatarManager. The `LastIndex_` fields say where the
 * next tap counts on from; the `old` fields say which garment to take off or bring back.
 * `dressFromProfile` has to run before any slot operation, since it fetches the skeleton. On a
 * first visit a tutorial filters the body taps, then demonstrates the closet and the shoe rack by
 * itself.
 */
#include "avatar/screens/AvatarController.h"

#include <map>

#include "analytics/AppMetricDataAnalyticsTracker.h"
#include "avatar/AvatarHeadController.h"
#include "avatar/AvatarManager.h"
#include "avatar/figure/AvatarSlots.h"
#include "avatar/screens/AvatarSectionAnalyticsTracker.h"
#include "avatar/screens/AvatarSfxController.h"
#include "core/AppManager.h"
#include "core/Scenes.h"
#include "core/motion/TweenManager.h"
#include "core/sound/SfxAppManager.h"
#include "platform/Runtime.h"
#include "platform/particles/Particles.h"

namespace Nimbrook {

namespace {

using Property = AvatarSectionAnalyticsTracker::AvatarProperties;

// The yes animation comes after a random number of accepted body taps, from 5 to 11.
constexpr int fewestTapsToYes = 5, mostTapsToYes = 11;
constexpr float thumbnailStagger = 0.13f, thumbnailPop = 0.3f;
constexpr float handStepSeconds = 0.225f, demoLegSeconds = 0.6f;
// The hand on the body presses, then rests between its presses, as the games' hands do.
constexpr float handPressSeconds = 0.17f, handRestSeconds = 1.2f;
// An even number, so that the yoyo ends where it began: 4 legs of 0.6 s are two trips there and
// back, 2.4 s in all.
constexpr int demoLegs = 4;
constexpr float firstRunSeconds = 0.7f;
constexpr float bounceAfter = 30, homeHandAfter = 45;
constexpr float yourTurnAfter = 6;
constexpr float reloadDelay = 0.3f;
const std::string homeButtonTween = "homeButton";

std::string text(int number) {
    return std::to_string(number);
}

}  // namespace

const OptionCounts& AvatarController::options() const {
    return gender_ == "girl" ? girlOptions : boyOptions;
}

// Does nothing when there is no tracker. It takes a plain int, so that `putOn` can use -1 for "no
// mark"; that value must be sorted out before the call.
void AvatarController::mark(int property) {
    if (auto tracker = AvatarSectionAnalyticsTracker::Instance()) {
        tracker->setAvatarProperty(static_cast<Property>(property));
    }
}

// --- Start-up

void AvatarController::OnStarted() {
    for (const auto& hand : {setup_.handTutorial, setup_.handClosetTutorial,
                             setup_.handShoesTutorial, setup_.handHomeButton}) {
        hand->setActive(false);
    }
    // Kept now, because `showHandHomeButtonTutorial` sets the hand's scale to zero before it grows
    // and needs the full size to grow back to.
    handHomeButtonFullScale_ = setup_.handHomeButton->scale;
    hub().hideLoadingScreen(firstRunSeconds, true);
    // The order matters: `loadAssets` picks its folders and counts by the `gender_` set here, and
    // `loadAvatars` leaves the manager on the last profile, which `loadCurrentAvatar` then puts
    // right.
    initParams();
    loadAssets();
    loadAvatars();
    loadCurrentAvatar();

    after(firstRunSeconds, [this] { onLoaded(); });
    // A first visit gets its bounce from `endTutorial` instead, so the home button does not
    // compete with the tutorial's hand.
    if (hub().getTutorialSeen()) after(bounceAfter, [this] { bounceHomeButton(); });
    after(homeHandAfter, [this] { showHandHomeButtonTutorial(); });
    playYesCounterMax_ = Random::range(fewestTapsToYes, mostTapsToYes + 1);
    playYesCounter_ = 0;

    // Calls the marker whenever the scroll view around the container moves; a container outside a
    // scroll view is simply not watched.
    const auto listen = [this](Object& container, void (AvatarController::*marker)()) {
        if (auto view = container.getInParents<ScrollView>()) {
            view->onValueChanged.add(*this, [this, marker] { (this->*marker)(); });
        }
    };
    listen(*setup_.closetContainer, &AvatarController::setClosetScrolled);
    listen(*setup_.shoesContainer, &AvatarController::setShoesRackScrolled);
}

void AvatarController::initParams() {
    // The current profile's gender goes to the hub first, and `gender_` is then taken from the
    // hub. This runs twice at start-up: before the thumbnails are built, and again once the active
    // profile has been selected.
    hub().userGender =
        avatars().getGender() == "girl" ? AppManager::Genders::female : AppManager::Genders::male;
    // With every profile in use there is nothing to add, so the button goes; later code therefore
    // has to test for it before using it.
    if (hub().getProfilesCount() >= AvatarManager::maxProfiles && setup_.btnAddAvatar) {
        setup_.btnAddAvatar->get<Button>()->setInteractable(false);
        setup_.btnAddAvatar->destroy();
    }
    gender_ = hub().isGirl() ? "girl" : "boy";
    avatars().setGender(gender_);
    avatars().setGenderShortcut(gender_ == "girl" ? "G" : "B");
}

void AvatarController::loadCurrentAvatar() {
    // Undoes the walk through the profiles in `loadAvatars`. It must come before `initParams` and
    // `dressFromProfile`, which both read the profile the manager stands on.
    avatars().setPlayerIndex(hub().getCurrentAvatarIndex(), true);
    hilightActiveAvatarButton();
    initParams();
    // Any number but 0 will do as a start: 0 stands for "none", and the setters for tops, trousers
    // and shoes do not follow the hidden options while it is there.
    oldClothFullIndex_ = oldShirtIndex_ = oldPantIndex_ = oldShoesIndex_ = 1;
    setup_.avatarCharacter->setActive(true);
    dressFromProfile();
}

void AvatarController::loadAvatars() {
    listAvatarBottuns_.clear();
    // Profiles count from 1 and the list from 0, so the button of profile j is at j - 1 everywhere
    // below.
    for (int j = 1; j <= hub().getProfilesCount(); ++j) {
        Object& button = setup_.btnAvatarPref(*setup_.btnsContainer, j);
        listAvatarBottuns_.emplace_back(button);
        // Reads profile j without making it the active one.
        avatars().setPlayerIndex(j, false);
        if (auto head = button.getInChildren<AvatarHeadController>()) {
            head->loadAvatar(false, false, false);
        }
        button.get<Button>()->onClick.add(*this, [this, j] { loadAvatar(j); });
    }
    if (setup_.btnAddAvatar) {
        setup_.btnAddAvatar->get<Button>()->onClick.add(*this, [this] { onAddUser(); });
    }
}

void AvatarController::hilightActiveAvatarButton() {
    const int active = avatars().getPlayerIndex();
    // An index outside the list leaves every button without its ring rather than reading past the
    // end.
    if (active < 1 || active > static_cast<int>(listAvatarBottuns_.size())) return;
    if (auto ring = listAvatarBottuns_[active - 1]->find("highlight")) ring->setActive(true);
}

// Turns a resource path into a picture of the closet sheet:
// "AvatarAssets/girl/clothes/full/G_Full_2" has the kind "girl/clothes/full" and the name
// "G_Full_2", and gives "avatar-closet/G_Full_2". An unknown folder, a name that does not fit its
// folder, or an absent picture gives nothing.
std::optional<Picture> AvatarController::loadSprite(const std::string& path) {
    constexpr std::string_view root = "AvatarAssets/";
    // Each folder holds the thumbnails of one kind, which are pictures of the closet's sheet.
    static const std::map<std::string, std::string, std::less<>> kinds{
        {"boy/clothes/shirts", "B_Up_"},   {"girl/clothes/shirts", "G_Up_"},
        {"girl/clothes/full", "G_Full_"},  {"boy/clothes/pants", "B_Down_"},
        {"girl/clothes/pants", "G_Down_"}, {"boy/shoes", "B_Shoe_L_"},
        {"girl/shoes", "G_Shoe_L_"},       {"girl/accessories", "gAccessory_"},
    };
    const auto slash = path.rfind('/');
    // The last test keeps the subtraction below from wrapping round: in "AvatarAssets/x" the last
    // slash is at 12, but the root is 13 long.
    if (!path.starts_with(root) || slash == path.npos || slash < root.size()) return std::nullopt;
    const auto kind = kinds.find(path.substr(root.size(), slash - root.size()));
    const auto name = path.substr(slash + 1);
    if (kind == kinds.end() || !name.starts_with(kind->second)) return std::nullopt;
    const auto picture = "avatar-closet/" + name;
    if (!Picture::exists(picture)) return std::nullopt;
    return Picture(picture);
}

void AvatarController::addThumbnails(Object& container, const ThumbnailMaker& make,
                                     const std::string& folder, const std::string& kind, int count,
                                     const std::function<void(int)>& onClick,
                                     bool onlyWithPicture) {
    // The card's name is also the name of a slot, such as "B_Up_3" or "G_Shoe_L_2".
    // `markWornThumbnails` looks the slot up by it, so the two must stay alike.
    const std::string prefix = gender_ == "girl" ? "G_" : "B_";
    for (int i = 0; i < count; ++i) {
        const auto name = fmt::format("{}{}_{}", prefix, kind, i + 1);
        const auto picture =
            loadSprite(fmt::format("AvatarAssets/{}/{}/{}", gender_, folder, name));
        // A skipped option keeps its number, so the later cards still put on the garment they
        // show. Without `onlyWithPicture` the card is made all the same, with an empty picture.
        if (!picture && onlyWithPicture) continue;
        Object& button = make(container, name, picture.value_or(Picture()));
        // Both are captured by value, because the tap comes long after this call and its `onClick`
        // reference have ended.
        button.get<Button>()->onClick.add(*this, [onClick, i] { onClick(i + 1); });
        TweenManager::instance().popUp(button, i * thumbnailStagger, thumbnailPop, 0);
    }
}

void AvatarController::loadAssets() {
    // Tops, outfits and trousers share one container, so the order of these calls is the order in
    // which their cards are added.
    const OptionCounts& counts = options();
    auto& closet = *setup_.closetContainer;
    addThumbnails(closet, setup_.btnClothPref, "clothes/shirts", "Up", counts.top,
                  [this](int k) { changeShirt(k); });
    if (gender_ == "girl") {
        // Outfits are a girl's alone, and those without a picture get no card.
        addThumbnails(
            closet, setup_.btnClothPref, "clothes/full", "Full", counts.outfit,
            [this](int k) { changeFullClothes(k); }, true);
    }
    addThumbnails(closet, setup_.btnClothPref, "clothes/pants", "Down", counts.bottom,
                  [this](int k) { changePant(k); });
    addThumbnails(*setup_.shoesContainer, setup_.btnShoesPref, "shoes", "Shoe_L", counts.shoes,
                  [this](int k) { changeShoes(k); });
    loadAccessories();
}

void AvatarController::loadAccessories() {
    if (!setup_.accessoryContainer) return;
    if (gender_ != "girl") {
        setup_.accessoryContainer->setActive(false);
        return;
    }
    constexpr int accessories = 5;
    for (int i = 0; i < accessories; ++i) {
        const auto name = fmt::format("gAccessory_{}", i + 1);
        const auto picture = loadSprite("AvatarAssets/girl/accessories/" + name);
        Object& button =
            setup_.btnAccessoryPref(*setup_.accessoryContainer, name, picture.value_or(Picture()));
        // They are only to look at: a tap makes them wobble, and dresses nothing.
        button.get<Button>()->onClick.add(button, [&button] { button.punch(0.2f, 0.4f); });
        TweenManager::instance().popUp(button, i * thumbnailStagger, thumbnailPop, 0);
    }
}

// --- Taps on the body

void AvatarController::onBodyTapped(const std::string& area) {
    // The settings and the album lie over the screen while it is paused.
    if (hub().paused || leaving_) return;
    if (area == "btnSkin") mark(static_cast<int>(Property::isSkinChanged));
    static const std::map<std::string, void (AvatarController::*)()> handlers{
        {"btnHair", &AvatarController::onHairSwitch},
        {"btnEyes", &AvatarController::onEyesSwitch},
        {"btnMouth", &AvatarController::onMouthSwitch},
        {"btnSkin", &AvatarController::onSkinSwitch},
        {"btnPants", &AvatarController::onPantSwitch},
        {"btnShirt", &AvatarController::onShirtSwitch},
        {"btnShoes", &AvatarController::onShoesSwitch}};
    // An area that is not in the table is ignored.
    if (const auto handler = handlers.find(area); handler != handlers.end()) {
        (this->*handler->second)();
    }
}

// During the tutorial a tap counts only on the point of the current step, compared by the point's
// name; outside it every tap counts. A step past the last point accepts nothing.
bool AvatarController::acceptsTap(const char* point) const {
    if (!isTutorial_) return true;
    const auto& points = setup_.listTutorialPoints;
    return tutorialStep_ < static_cast<int>(points.size()) && points[tutorialStep_]->name == point;
}

void AvatarController::afterBodyTap() {
    // Called last by each handler, since `removeTutorial` may move on to the next step, and
    // `acceptsTap` has to judge the tap by the step it was made in.
    playYesAnimation();
    removeTutorial();
}

// A thumbnail is named after the slot of its garment, and marked while that is worn.
void AvatarController::markWornThumbnails() {
    for (const auto& container : {setup_.closetContainer, setup_.shoesContainer}) {
        for (const auto& card : container->children()) {
            const auto mark = card->find("worn");
            if (!mark) continue;
            // Worn means that the slot is not fully transparent. The rig is asked first, so that
            // the colour is read only for a slot it has. A pair of shoes is judged by its left
            // one, after which its card is named.
            const bool worn = skeletonBoy_->rig().hasSlot(card->name) &&
                              skeletonBoy_->slotColor(card->name).a > 0;
            mark->setActive(worn);
        }
    }
}

void AvatarController::celebrateChange() {
    setup_.avatarCharacter->punch(0.04f, 0.3f);
    if (setup_.changeSparkle) setup_.changeSparkle->play();
}

// The active profile's head follows what it wears.
void AvatarController::refreshActiveHead() {
    const int active = avatars().getPlayerIndex();
    // The same limits as for the highlight: without a button for the active profile there is no
    // head to redraw.
    if (active < 1 || active > static_cast<int>(listAvatarBottuns_.size())) return;
    if (auto head = listAvatarBottuns_[active - 1]->getInChildren<AvatarHeadController>()) {
        head->loadAvatar(false, false, false);
    }
}

// Hair, eyes and mouth: the next option, shown and stored.
void AvatarController::switchFacePart(const char* point, int count, int last,
                                      void (AvatarController::*set)(int, bool),
                                      void (AvatarManager::*store)(const std::string&)) {
    if (!acceptsTap(point)) return;
    setup_.sfxController->playClick();
    // Wraps from the last option to the first: of 5 options, 3 gives 4 and 5 gives 1. The count
    // must not be 0. `last` is a copy, and the field behind it changes when the setter is called
    // with true.
    const int next = last % count + 1;
    // Everything is hidden before the new option is shown, not after, because options can share a
    // slot, as the eyes share the blink.
    for (int n = 1; n <= count; ++n) (this->*set)(n, false);
    (this->*set)(next, true);
    (avatars().*store)(text(next));
    // Comes after the storing, because the head is drawn from the profile and not from this
    // figure.
    refreshActiveHead();
    celebrateChange();
    afterBodyTap();
}

void AvatarController::onHairSwitch() {
    switchFacePart("pointHair", options().hair, hairLastIndex_, &AvatarController::setHair,
                   &AvatarManager::setHair);
}

void AvatarController::onEyesSwitch() {
    switchFacePart("pointEye", options().eyes, eyesLastIndex_, &AvatarController::setEyes,
                   &AvatarManager::setEyes);
}

void AvatarController::onMouthSwitch() {
    switchFacePart("pointMouth", options().mouth, mouthLastIndex_, &AvatarController::setMouth,
                   &AvatarManager::setMouth);
}

void AvatarController::onSkinSwitch() {
    if (!acceptsTap("pointSkin")) return;
    setup_.sfxController->playClick();
    // Tones count from 0, unlike the other parts, so the remainder alone is the next tone and the
    // last one is followed by 0.
    skinLastIndex_ = (skinLastIndex_ + 1) % static_cast<int>(charSkinColor.size());
    avatars().setSkinColor(text(skinLastIndex_));
    setSkinColor();
    refreshActiveHead();
    celebrateChange();
    afterBodyTap();
}

void AvatarController::onPantSwitch() {
    if (!acceptsTap("pointPant")) return;
    setup_.sfxController->playClick();
    pantLastIndex_ = pantLastIndex_ % options().bottom + 1;
    // Goes through `changePant`, as a thumbnail does, so a tap on the legs also takes off an
    // outfit and brings back the top.
    changePant(pantLastIndex_);
    afterBodyTap();
}

void AvatarController::onShoesSwitch() {
    if (!acceptsTap("pointShoe")) return;
    setup_.sfxController->playClick();
    shoesLastIndex_ = shoesLastIndex_ % options().shoes + 1;
    changeShoes(shoesLastIndex_);
    afterBodyTap();
}

// A girl's taps run through her tops, then her outfits, then start again at the first top.
void AvatarController::onShirtSwitch() {
    if (!acceptsTap("pointShirt")) return;
    setup_.sfxController->playClick();
    if (gender_ != "girl") {
        shirtLastIndex_ = shirtLastIndex_ % options().top + 1;
        changeShirt(shirtLastIndex_);
        afterBodyTap();
        return;
    }
    // For a girl this runs on past the number of tops, and that is what sends the following taps
    // to the outfits.
    ++shirtLastIndex_;
    if (shirtLastIndex_ <= options().top) {
        changeShirt(shirtLastIndex_);
        afterBodyTap();
        // Cleared only after `changeShirt`, which still needs the number to take the outfit off.
        // From 0, the first outfit after the last top is number 1.
        oldClothFullIndex_ = 0;
        return;
    }
    // With 4 tops and 2 outfits, the taps after top 4 make this 1 and 2 and put those outfits on;
    // the next makes it 3, and the round starts again.
    ++oldClothFullIndex_;
    if (oldClothFullIndex_ <= options().outfit) {
        changeFullClothes(oldClothFullIndex_);
    } else {
        shirtLastIndex_ = 1;
        oldClothFullIndex_ = 0;
        // Options start at 1, so 0 hides every outfit, shows none and stores "0", which
        // `dressFromProfile` takes as "no outfit". The top and trousers it hides on the way come
        // back with the next call.
        changeFullClothes(0);
        changeShirt(1);
    }
    afterBodyTap();
}

void AvatarController::playYesAnimation() {
    // Counts before comparing, so with a limit of 5 the fifth accepted tap passes. For a girl
    // nothing is played, and the count just starts over with a new limit.
    if (++playYesCounter_ < playYesCounterMax_) return;
    if (!hub().isGirl()) playYesAnimationHandler(true);
    playYesCounter_ = 0;
    playYesCounterMax_ = Random::range(fewestTapsToYes, mostTapsToYes + 1);
}

void AvatarController::playYesAnimationHandler(bool backToIdle) {
    Skeleton& figure = *skeletonBoy_;
    // Tapping on while it plays must not start the animation again from the beginning.
    if (figure.currentAnimation() == "yes") return;
    figure.clearTracks();
    auto& entry = figure.setAnimation(0, "yes", false);
    figure.showSlot("Yes");
    // One hand for each tone, with the number of the tone as its place in the list; the other
    // hands are hidden in case the tone has changed.
    for (int tone = 0; tone < static_cast<int>(yesHands.size()); ++tone) {
        figure.showSlot(yesHands[tone], tone == skinLastIndex_);
    }
    if (!backToIdle) return;
    // The hands need their own loop here, because `hideYesNoMouths` covers the faces and thumbs
    // but not the skin-toned hands. Without `backToIdle` nothing is hidden again, and that is left
    // to the caller.
    entry.onComplete = {*this, [this] {
                            for (const auto& hand : yesHands) skeletonBoy_->showSlot(hand, false);
                            skeletonBoy_->addAnimation(0, "Idle", true, 0);
                            hideYesNoMouths();
                        }};
}

void AvatarController::hideYesNoMouths() {
    for (const auto& slot : expressionSlots) showSlot(slot, false);
}

// --- Profiles

void AvatarController::loadAvatar(int avatarIndex) {
    if (hub().paused || leaving_) return;
    // Set before the delay, so that no body tap, other profile or new user gets in during the 0.3
    // s until the screen loads again.
    leaving_ = true;
    AppManager::trackGroupEventPush();
    if (auto metric = AppMetricDataAnalyticsTracker::Instance()) ++metric->AvatarSwitch;
    listAvatarBottuns_.at(avatarIndex - 1)->get<Button>()->setInteractable(false);
    avatars().activateProfile(avatarIndex);
    // The whole screen is loaded afresh, so nothing here has to redress the figure or swap the
    // thumbnails for the new profile.
    after(reloadDelay, [] { SceneManager::load(Scenes::AVATAR_SCREEN); });
}

void AvatarController::onAddUser() {
    if (hub().paused || leaving_) return;
    leaving_ = true;
    setup_.btnAddAvatar->get<Button>()->setInteractable(false);
    AppManager::trackGroupEventPush();
    after(reloadDelay, [] { SceneManager::load(Scenes::GENDER_SELECTION_SCREEN); });
}

// --- Dressing from the profile

void AvatarController::dressFromProfile() {
    // Every slot operation works on this pointer, so nothing may be shown or hidden before it is
    // set.
    skeletonBoy_ = setup_.avatarCharacter->getInChildren<Skeleton>();
    const bool isGirl = gender_ == "girl";
    skeletonBoy_->setSkin(AvatarSlots(isGirl).skinName());
    skeletonBoy_->setSlotsToSetupPose();
    const OptionCounts& counts = options();
    const AvatarLook look = avatars().getLook();
    // Hides all options from 1 to `count`, then shows the chosen one if it is to be worn. The
    // hiding goes first, so that a slot shared between options ends up visible.
    const auto dress = [](int count, int chosen, bool wear, auto set) {
        for (int n = 1; n <= count; ++n) set(n, false);
        if (wear) set(chosen, true);
    };
    dress(counts.hair, look.hair, true, [this](int n, bool v) { setHair(n, v); });
    dress(counts.mouth, look.mouth, true, [this](int n, bool v) { setMouth(n, v); });
    dress(counts.eyes, look.eyes, true, [this](int n, bool v) { setEyes(n, v); });
    // An outfit takes the place of top and trousers, so those two are shown only when the stored
    // outfit is 0.
    const bool inOutfit = isGirl && look.outfit != 0;
    dress(counts.top, look.top, !inOutfit, [this](int n, bool v) { setTshirt(n, v); });
    dress(counts.bottom, look.bottom, !inOutfit, [this](int n, bool v) { setPants(n, v); });
    dress(counts.shoes, look.shoes, true, [this](int n, bool v) { setShoes(n, v); });
    if (isGirl) {
        dress(counts.outfit, look.outfit, inOutfit,
              [this](int n, bool v) { setFullClothes(n, v); });
    }
    // Under an outfit, the stored top and trousers are the ones worn when it comes off.
    oldShirtIndex_ = look.top;
    // Needed after the loops above: hiding 6 pairs of trousers in turn leaves `oldPantIndex_` at
    // 6, and under an outfit nothing is shown afterwards to correct it.
    oldPantIndex_ = look.bottom;
    skinLastIndex_ = look.skin;
    // Has to follow the eyes and the tone. `setEyes` showed the crease in the tone known before,
    // and this call puts it right from `eyesLastIndex_` and the new `skinLastIndex_`.
    setSkinColor();
    setCookingHat(false);
    if (!isGirl) setFullClothes(1, false);
    hideYesNoMouths();
    skeletonBoy_->setAnimation(0, "Idle", true);
    markWornThumbnails();
}

// --- Slot operations

bool AvatarController::showSlot(const std::string& slot, bool visible) {
    // The result tells the caller whether the rig has the slot, not whether it is visible. Tops
    // and outfits use it to stop at the first part that is absent.
    if (!skeletonBoy_->rig().hasSlot(slot)) return false;
    skeletonBoy_->showSlot(slot, visible);
    return true;
}

void AvatarController::setHair(int i, bool visible) {
    if (visible) mark(static_cast<int>(Property::isHairChanged));
    for (const auto& slot : AvatarSlots::of(gender_).hair(i)) showSlot(slot, visible);
    // Recorded only when shown, so that hiding all the options in a loop does not lose the place
    // from which the next tap counts.
    if (visible) hairLastIndex_ = i;
}

void AvatarController::setMouth(int i, bool visible) {
    if (visible) mark(static_cast<int>(Property::isMouthChanged));
    showSlot(AvatarSlots::of(gender_).mouth(i), visible);
    if (visible) mouthLastIndex_ = i;
}

void AvatarController::setEyes(int i, bool visible) {
    if (visible) mark(static_cast<int>(Property::isEyesChanged));
    const auto slots = AvatarSlots::of(gender_);
    const auto eyes = slots.eyes(i);
    // One blink serves all the eyes of a gender, so hiding any option hides it too; the option to
    // be worn must therefore be set last.
    showSlot(slots.blink(), visible);
    showSlot(eyes[0], visible);
    // Comes before the crease of the current tone is shown. In tone 0 both lines name the same
    // slot, and the other order would leave it hidden.
    showSlot(slots.eyeMask(i, 0), false);
    showSlot(eyes[1], visible);
    showSlot(eyes[2], visible);
    showSlot(slots.eyeMask(i, skinLastIndex_), visible);
    if (visible) eyesLastIndex_ = i;
}

void AvatarController::setTshirt(int i, bool visible) {
    if (visible) mark(static_cast<int>(Property::isTShirtChanged));
    for (const auto& slot : AvatarSlots::of(gender_).top(i)) {
        // The body comes first in the list, then the sleeves, so a top without sleeves ends here
        // after its body.
        if (!showSlot(slot, visible)) break;
    }
    // Hiding moves the number too, unless it is 0: after a loop over 4 tops it is 4. Whoever hides
    // them all must then show one or set the number again, or `showClothes` brings back the wrong
    // top.
    if (oldShirtIndex_ != 0) oldShirtIndex_ = i;
    if (visible) oldShirtIndex_ = shirtLastIndex_ = i;
}

void AvatarController::setPants(int i, bool visible) {
    if (visible) mark(static_cast<int>(Property::isPantChanged));
    showSlot(AvatarSlots::of(gender_).bottom(i), visible);
    if (oldPantIndex_ != 0) oldPantIndex_ = i;
    if (visible) oldPantIndex_ = pantLastIndex_ = i;
}

void AvatarController::setShoes(int i, bool visible) {
    if (visible) mark(static_cast<int>(Property::isShoesChanged));
    const auto slots = AvatarSlots::of(gender_);
    // Takes off the pair recorded before, whichever it was. To put on pair 2 of 3, the hiding loop
    // ends with 3 recorded; showing 2 then hides 3 once more and records 2.
    if (oldShoesIndex_ != 0 && oldShoesIndex_ != i) {
        for (const auto& slot : slots.shoes(oldShoesIndex_)) showSlot(slot, false);
        oldShoesIndex_ = i;
    }
    for (const auto& slot : slots.shoes(i)) showSlot(slot, visible);
    if (visible) oldShoesIndex_ = shoesLastIndex_ = i;
}

void AvatarController::setFullClothes(int i, bool visible) {
    if (visible) mark(static_cast<int>(Property::isFullClothChanged));
    const auto slots = AvatarSlots::of(gender_);
    // Changing straight from one outfit to another hides the old one here, body and sleeves; 0
    // means that there is none to hide.
    if (visible && oldClothFullIndex_ != 0 && oldClothFullIndex_ != i) {
        for (const auto& slot : slots.outfit(oldClothFullIndex_)) showSlot(slot, false);
    }
    // A boy's number is ignored and 1 used in its place, so `showClothes` can pass on whatever is
    // recorded for either gender.
    for (const auto& slot : slots.outfit(gender_ == "girl" ? i : 1)) {
        if (!showSlot(slot, visible)) break;
    }
    if (visible) oldClothFullIndex_ = i;
}

// Shows or hides the outfit's body alone; its sleeves come with `showClothes`.
void AvatarController::setClothesFull(int i, bool visible) {
    if (visible) mark(static_cast<int>(Property::isFullClothChanged));
    const auto parts = AvatarSlots::of(gender_).outfit(i);
    if (showSlot(parts[0], visible)) {
        // The sleeves go in both cases. When the outfit is being put on, `showClothes(false)`
        // follows in `putOn` and shows them through `setFullClothes`.
        showSlot(parts[1], false);
        showSlot(parts[2], false);
    }
    // Recorded whenever an outfit is shown, so that it comes off again with the next top.
    if (visible || oldClothFullIndex_ != 0) oldClothFullIndex_ = i;
}

void AvatarController::setSkinColor() {
    const auto drawn = AvatarSlots::of(gender_);
    const auto other = drawn.other();
    for (int tone = 0; tone < static_cast<int>(charSkinColor.size()); ++tone) {
        // Both genders live in one skeleton, so the other one's body and creases are hidden in
        // every tone before this one's are set.
        for (const auto& part : bodyParts) showSlot(other.bodyPart(part, tone), false);
        for (int n = 1; n <= other.options().eyes; ++n) showSlot(other.eyeMask(n, tone), false);
        for (const auto& part : bodyParts) {
            showSlot(drawn.bodyPart(part, tone), tone == skinLastIndex_);
        }
        for (int n = 1; n <= drawn.options().eyes; ++n) {
            // Just one crease may be visible, that of the worn eyes in the worn tone; both numbers
            // must be up to date before this runs.
            showSlot(drawn.eyeMask(n, tone), n == eyesLastIndex_ && tone == skinLastIndex_);
        }
    }
}

void AvatarController::setCookingHat(bool visible) {
    showSlot(cookingHatSlot, visible);
}

void AvatarController::showClothes(bool show) {
    // True puts on the recorded top and trousers and takes the outfit off; false does the reverse.
    // Each setter is given its own recorded number, so the record is the same afterwards and can
    // be used for the way back.
    setPants(oldPantIndex_, show);
    setTshirt(oldShirtIndex_, show);
    setFullClothes(oldClothFullIndex_, !show);
}

// --- Putting items on

// Hides every option of the part, shows this one, stores it, and puts on or takes off what goes
// with it: `show` for the top and trousers against the outfit, if it is given.
void AvatarController::putOn(int count, int ind, void (AvatarController::*set)(int, bool),
                             void (AvatarManager::*store)(const std::string&), int clickMark,
                             std::optional<bool> show) {
    setup_.sfxController->playClick();
    // For tops, trousers and shoes this loop leaves the last option recorded, and the call with
    // `ind` that follows sets the record right.
    for (int n = 1; n <= count; ++n) (this->*set)(n, false);
    if (clickMark >= 0) mark(clickMark);
    (this->*set)(ind, true);
    (avatars().*store)(text(ind));
    // Must follow the setter, since it dresses from the recorded numbers. Trousers 3 put on over
    // outfit 2 are recorded first; then trousers 3 and the remembered top are shown and outfit 2
    // is hidden.
    if (show) showClothes(*show);
    // Reads the slots themselves, so it has to wait until all the showing and hiding is done.
    markWornThumbnails();
    celebrateChange();
}

void AvatarController::changeShirt(int ind) {
    putOn(options().top, ind, &AvatarController::setTshirt, &AvatarManager::setShirt,
          static_cast<int>(Property::userClicksCloset), true);
}

void AvatarController::changePant(int ind) {
    putOn(options().bottom, ind, &AvatarController::setPants, &AvatarManager::setPant, -1, true);
}

void AvatarController::changeFullClothes(int ind) {
    putOn(options().outfit, ind, &AvatarController::setClothesFull, &AvatarManager::setFullCloth,
          -1, false);
}

void AvatarController::changeShoes(int ind) {
    // Shoes go with an outfit as well as with a top and trousers, so nothing else is put on or
    // taken off.
    putOn(options().shoes, ind, &AvatarController::setShoes, &AvatarManager::setShoes,
          static_cast<int>(Property::userClicksShoeRack), std::nullopt);
}

// --- The first visit's tutorial

void AvatarController::onLoaded() {
    if (!hub().getTutorialSeen()) startTutorial();
}

void AvatarController::startTutorial() {
    isTutorial_ = true;
    auto& hand = *setup_.handTutorial;
    hand.setActive(true);
    hand.setPosition(setup_.listTutorialPoints.at(0)->position());
    hand.scaleTo(hand.scale * 0.85f, handPressSeconds)
        .ease(Ease::Linear)
        .loops(Tween::forever, Loop::yoyo)
        .rests(handRestSeconds)
        // In step with the avatar's breath, so that both are drawn in one frame.
        .ambient();
    setup_.sfxController->playTutorialVO();
}

void AvatarController::removeTutorial() {
    // Taps during the demonstrations dress, but the tutorial goes on by itself.
    if (hub().getTutorialSeen() || demonstrating_ || !isTutorial_) return;
    // The last point is no body step but the start of the shoe rack's demonstration. With 8 points
    // the taps cover steps 0 to 6, and the one at step 6 starts the demonstrations.
    const int lastBodyStep = static_cast<int>(setup_.listTutorialPoints.size()) - 2;
    auto& hand = *setup_.handTutorial;
    if (tutorialStep_ < lastBodyStep) {
        ++tutorialStep_;
        hand.moveTo(setup_.listTutorialPoints[tutorialStep_]->position(), handStepSeconds);
        return;
    }
    // Opens the whole body to taps again, while `demonstrating_` keeps those taps from starting
    // the demonstrations a second time.
    isTutorial_ = false;
    demonstrating_ = true;
    if (auto tracker = AvatarSectionAnalyticsTracker::Instance()) tracker->setIsDemoCompleted();
    // The press repeats forever and would otherwise go on changing the hand's scale while it
    // walks.
    hand.killTweens();
    // From now on it only walks, unseen, to where each demonstration starts.
    hand.opacity = 0;
    startCupboardTutorial();
}

void AvatarController::walkUnseenHand(std::function<void()> then) {
    auto& walker = *setup_.handTutorial;
    walker.setActive(true);
    // Walks to the point of the current step, so the step must be set before the call. `then` is
    // moved into the callback because it runs after this function has returned.
    walker.moveTo(setup_.listTutorialPoints.at(tutorialStep_)->position(), handStepSeconds)
        .onComplete(*this, [this, then = std::move(then)] {
            setup_.handTutorial->setActive(false);
            then();
        });
}

void AvatarController::startCupboardTutorial() {
    walkUnseenHand([this] { showCloset(); });
}

void AvatarController::showCloset() {
    auto& hand = *setup_.handClosetTutorial;
    auto& closet = *setup_.closetContainer;
    hand.setActive(true);
    const float rise = setup_.closetDemoRise;
    // Hand and closet get the same distance, time, easing and number of legs, so the closet seems
    // to be pulled by the hand.
    hand.moveLocalYTo(hand.localPosition.y + rise, demoLegSeconds)
        .ease(Ease::Linear)
        .loops(demoLegs, Loop::yoyo)
        .onComplete(*this, [this] {
            setup_.handClosetTutorial->setActive(false);
            // Raised before the next walk, which reads it to find the shoe rack's point.
            ++tutorialStep_;
            startShoesTutorial();
        });
    closet.moveLocalYTo(closet.localPosition.y + rise, demoLegSeconds)
        .ease(Ease::Linear)
        .loops(demoLegs, Loop::yoyo);
}

void AvatarController::startShoesTutorial() {
    setup_.handClosetTutorial->setActive(false);
    walkUnseenHand([this] { showShoeRack(); });
}

void AvatarController::showShoeRack() {
    auto& hand = *setup_.handShoesTutorial;
    auto& rack = *setup_.shoesContainer;
    hand.setActive(true);
    const float shift = setup_.shoeRackDemoShift;
    // As with the closet, the rack below moves by the same amount in the same time, and four legs
    // bring both back.
    hand.moveLocalXTo(hand.localPosition.x + shift, demoLegSeconds)
        .ease(Ease::Linear)
        .loops(demoLegs, Loop::yoyo)
        .onComplete(*this, [this] {
            setup_.handShoesTutorial->scaleTo(0, 0.25f)
                .ease(Ease::InBack)
                .onComplete(*this, [this] { endTutorial(); });
        });
    rack.moveLocalXTo(rack.localPosition.x + shift, demoLegSeconds)
        .ease(Ease::Linear)
        .loops(demoLegs, Loop::yoyo);
}

void AvatarController::endTutorial() {
    // From here on `removeTutorial` returns at once, and on the next visit `onLoaded` starts no
    // tutorial.
    hub().setTutorialSeen(true);
    // Lets the scroll markers count again, now that the containers move by the child's hand alone.
    demonstrating_ = false;
    setup_.handTutorial->killTweens();
    setup_.handShoesTutorial->setActive(false);
    setup_.sfxController->stopVoTutorial();
    bounceHomeButton();
    after(yourTurnAfter, [] { appSounds().playYourTurnVo(0.7f); });
}

// --- Pointing out the home button

void AvatarController::bounceHomeButton() {
    // The hint doubles as the sign that the button is already bouncing, so a second call adds
    // neither another tween nor another voice.
    if (!hub().btnBack || hint_) return;
    auto& home = *hub().btnBack;
    setup_.sfxController->playVoClickHome();
    Tweens::kill(homeButtonTween);
    // Put back to 1 after the old tween is stopped, so that the new one swings between 1 and 1.1
    // and not from wherever the button was.
    home.scale = {1, 1};
    addHintParticle(home);
    home.scaleTo({1.1f, 1.1f}, 0.5f)
        .id(homeButtonTween)
        .ease(Ease::InOutCubic)
        .loops(Tween::forever, Loop::yoyo);
}

void AvatarController::addHintParticle(Object& rect) {
    if (hint_) hint_->destroy();
    hint_ = rect.instantiate("hint", setup_.hintPref);
}

void AvatarController::showHandHomeButtonTutorial() {
    if (!hub().btnBack) return;
    auto& hand = *setup_.handHomeButton;
    // Attached first, because the positions that follow are relative to the button: the hand
    // starts 500 to the side and slides to the button's own origin.
    hand.attachTo(*hub().btnBack);
    hand.scale = {0, 0};
    hand.localPosition = {500, -500};
    hand.setActive(true);
    const Vec2 full = handHomeButtonFullScale_;
    // Each stage starts the next when it completes: grow, slide for a second, press, shrink. The
    // full size is handed along, since the hand's own scale is changing meanwhile.
    hand.scaleTo(full, 0.2f).ease(Ease::OutBack).onComplete(*this, [this, full] {
        auto& hand = *setup_.handHomeButton;
        hand.moveLocalTo({0, 0}, 1).onComplete(*this, [this, full] {
            auto& hand = *setup_.handHomeButton;
            setup_.sfxController->playVoClickHome();
            constexpr int taps = 50;
            // 50 legs of 0.2 s make 10 s of pressing; being even, they end at full size, from
            // which the hand shrinks away.
            hand.scaleTo(full * 0.9f, 0.2f).loops(taps, Loop::yoyo).onComplete(*this, [this] {
                setup_.handHomeButton->scaleTo(0, 0.2f)
                    .ease(Ease::InBack)
                    .onComplete(*this, [this] {
                        setup_.handHomeButton->scale = {0, 0};
                    });
            });
        });
    });
}

void AvatarController::setClosetScrolled() {
    // Counts the first scroll only, and none during the tutorial or its demonstrations, when the
    // closet is moved by the screen itself.
    if (isClosetScrolled_ || isTutorial_ || demonstrating_) return;
    isClosetScrolled_ = true;
    mark(static_cast<int>(Property::userSwipesCloset));
}

void AvatarController::setShoesRackScrolled() {
    if (isShoeRackScrolled_ || isTutorial_ || demonstrating_) return;
    isShoeRackScrolled_ = true;
    mark(static_cast<int>(Property::userSwipesShoeRack));
}

// What was put on the shell's home button goes with the screen.
void AvatarController::OnDestroyed() {
    if (hint_) hint_->destroy();
    if (setup_.handHomeButton) {
        // The hand hangs on the home button by now if its time came, so it is stopped and removed
        // here by name.
        setup_.handHomeButton->killTweens();
        setup_.handHomeButton->destroy();
    }
    if (hub().btnBack) {
        // The bounce never ends by itself. Without these two lines the button would go on
        // swinging, or stay enlarged, after the screen has gone.
        Tweens::kill(homeButtonTween);
        hub().btnBack->scale = {1, 1};
    }
}

}  // namespace Nimbrook

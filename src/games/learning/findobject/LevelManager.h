// Runs a find-the-object room. The strip shows the objects to find, picked at random from those of
// the room; the child taps them in any order, and each one found flies into its picture. Anything
// else gives a gentle "no". A first visit is narrated and shown with a hand and a spotlight; later
// ones get a spotlight hint after a while without progress. When all are found the pictures fly
// into a bag, and the end screen opens.
//
// The rooms share these rules, and what one room has beyond them its set-up says: closets that
// open, a luggage belt, a magnifier that searches instead of taps, a game that waits for the
// travel globe to call `StartGame`.
#pragma once

#include <vector>

#include "core/sound/GenderedClip.h"
#include "games/learning/findobject/RoomGuides.h"
#include "games/learning/findobject/RoomObjects.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Callback.h"

namespace Nimbrook::FindObject {

class LevelManager : public Component {
public:
    static constexpr float hintSeconds = 16;

    struct Setup {
        // Things hide in closets that open at a touch. They stay hidden until then, and a first
        // visit points at a closet where other rooms show the hand again.
        bool closets = false;
        // Things ride a belt, and the hand and the hints wait for them on its visible run.
        bool belt = false;
        // A magnifier held over a thing finds it, and taps find nothing.
        bool lens = false;
        // The game starts with `StartGame`, when the travel globe has landed.
        bool startsWhenLanded = false;
        // The pictures of the strip, each within a frame; as many as there are objects to find.
        std::vector<Handle<Object>> requestedObject;
        Handle<FillBagWithItems> Bag;
        Handle<HandTutorial> handTut;
        Handle<FTONarrationController> narration;
        Handle<Object> fader;
        Handle<Object> spotLightMask;
        Handle<Object> carouselHolder;
        Handle<Object> carouselItemHolder;
        std::vector<Handle<Object>> tableSlots, bedSlots, groundSlots, closetSlots;
        // The frame of a picture whose object was found.
        Color finalColor;
        AudioClip magicClip;
        AudioClip PutInPlaceClip;
        AudioClip wrongSfx;
        // Said after the first wrong choice only.
        GenderedClip negativeFeedback;
        std::vector<AudioClip> positiveFeedback;
        // Objects in flight are drawn at this order, above the strip.
        int flyingOrder = 0;
        // Camera sizes for screen shapes told apart by their rounded aspect; other shapes keep
        // the scene's.
        std::vector<std::pair<float, float>> cameraSizeByAspect;
    };

    explicit LevelManager(Setup setup);

    // The room's, even before its object is active.
    static Handle<LevelManager> Instance();

    // Every room object, shuffled at the start; the first N are the ones asked for.
    std::vector<Handle<RoomObject>> roomObjects;
    std::vector<int> requestedIds;
    int counter = 0;
    bool canInteract = false;
    bool canCarouselMove = true;
    bool levelCompleted = false;
    float timeLeftToHint = hintSeconds;
    bool startTimer = true;

    bool hasBelt() const { return setup_.belt; }
    int requestedCount() const { return static_cast<int>(setup_.requestedObject.size()); }
    const Handle<HandTutorial>& handTut() const { return setup_.handTut; }
    const Handle<Object>& spotLightMask() const { return setup_.spotLightMask; }
    const Handle<Object>& fader() const { return setup_.fader; }
    const Handle<Object>& carouselHolder() const { return setup_.carouselHolder; }
    const Handle<Object>& carouselItemHolder() const { return setup_.carouselItemHolder; }
    // Called at once, so that whoever lives in the room answers the child within the frame.
    Event<> found, missed;

    // "0/12": found so far against all that the room holds. Kept, but shown nowhere.
    const std::string& foundCounter() const { return foundCounter_; }

    // The forest's globe calls this when it has landed.
    void StartGame();
    // Started on the chosen object, so that it ends with it.
    Routine OnItemTapped(Handle<RoomObject> roomObject);
    Routine OnWrongItemSelected(Handle<RoomObject> roomObject);
    void OnMisleadingItemSelected();
    void CheckHintNeed();

    // Whether the hand, the tutorial or a hint may point at it now: asked for, not yet found, out
    // in the room, and on the belt's visible run.
    bool canPointAt(const RoomObject& object) const;
    // Puts the dimmer and its light over a place.
    void showSpotlight(Vec2 at, float moveSeconds);
    // Darkens the room, all of it but for the light if that is on.
    void dim();
    // Takes the hand and the spotlight away, and lifts the dimmer.
    void hideGuidance();

    void OnStarted() override;
    void OnUpdate() override;

private:
    void fitCamera();
    void placeObjects();
    void placeCategory(CustomTypes::ObjectCategory category,
                       const std::vector<Handle<Object>>& slots);
    Routine PlayIntroNarration();
    Routine PostIntroNarration(float delay);
    Routine pointAtNextObject();
    bool pointAtClosetInside();
    void markTutorialSeen();
    bool tutorialSeen() const;
    void flyIntoPicture(Handle<RoomObject> roomObject, int matchIndex);
    Routine EndAnimation();
    void playEffect(const AudioClip& clip);

    Setup setup_;
    std::vector<int> reservedTableSlots_, reservedBedSlots_, reservedGroundSlots_,
        reservedClosetSlots_;
    std::string foundCounter_;
    Handle<AudioSource> feedbackSfxAudioSource_;
    Handle<FTOMagnifier> fTOMagnifier_;
    int lastPositive_ = 0;
    bool endAnimation_ = false;
    bool playedNegativeFirstTime_ = false;
};

}  // namespace Nimbrook::FindObject

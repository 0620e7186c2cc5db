// What stands in a find-the-object room: the objects the child may be asked for, the decoys that
// are never asked for, the closets that hide objects, and the luggage belt that carries them. Each
// reports the child's choices to the room's LevelManager.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

namespace Nimbrook::FindObject {

class LevelManager;

struct CustomTypes {
    // Which of the room's slot lists an object is placed on. `inplace` stays where it stands.
    enum class ObjectCategory { Bed, table, insideCloset, ground, inplace };
};

// How a room object answers a tap before it is judged.
enum class TapMotion { hop, spin, wobble, swell };

// Plays the motion on the object, with a pop; it ends where it began.
Tween playTapMotion(Object& object, TapMotion motion);

class RoomObject : public Component {
public:
    struct Setup {
        CustomTypes::ObjectCategory objectCategory = CustomTypes::ObjectCategory::Bed;
        int itemId = 0;
        // Played when it is found.
        AudioClip audioClip;
        // Never the right answer, though it may be listed and shuffled with the rest.
        bool missleadingItem = false;
        // Out in the open, for the hint; the belt switches it as the object goes round.
        bool isVisible = false;
        TapMotion tapMotion = TapMotion::hop;
    };

    explicit RoomObject(Setup setup);

    CustomTypes::ObjectCategory objectCategory;
    int itemId;
    AudioClip audioClip;
    bool missleadingItem;
    bool isVisible;
    // Already placed on a slot.
    bool swapped = false;
    bool solved = false;
    // The hand, a hint or the tutorial points at it: it may be chosen before play is open.
    bool tutorialItem = false;
    // One of the objects the strip asks for.
    bool isCorrect = false;
    // Taps do nothing; in the forest the magnifier chooses instead.
    bool freezeItem = false;
    // How long the held magnifier has to stay over it.
    float insideMagnifierDelay = 1.4f;
    float timeLeftToSubmitItem = 0;
    bool startTimer = false;

    // The end of the tap motion, or of the magnifier's stay: has the room judge the choice.
    void ItemClicked();
    void PlaySfx();
    // Fits a new box to the picture where the object now stands.
    void ResetCollider();
    Handle<Collider> collider() const;

    void OnCreated() override;
    void OnTapped() override;
    void OnAreaEntered(Collider& other) override;
    void OnAreaStay(Collider& other) override;
    void OnAreaExited(Collider& other) override;

private:
    Routine tapped();

    TapMotion tapMotion_;
    Handle<LevelManager> levelManager_;
    Handle<AudioSource> sound_;
};

// Looks like something to find, but is never asked for: choosing it counts as a wrong attempt.
class MissLeadingRoomObject : public Component {
public:
    struct Setup {
        TapMotion tapMotion = TapMotion::wobble;
    };

    explicit MissLeadingRoomObject(Setup setup) : tapMotion_(setup.tapMotion) {}

    bool tutorialItem = false;

    void ItemClicked();

    void OnCreated() override;
    void OnTapped() override;

private:
    Routine tapped();

    TapMotion tapMotion_;
    Handle<LevelManager> levelManager_;
};

// A closet or a door with room objects inside, as children of its own. A tap opens it and lets
// them out; one with nothing inside closes again after a while.
class RoomAnimatedObject : public Component {
public:
    struct Setup {
        Handle<Object> openState;
        Handle<Object> closeState;
        AudioClip audioClip;
    };

    explicit RoomAnimatedObject(Setup setup) : setup_(std::move(setup)) {}

    bool opened = false;
    bool hasObjectInside = false;

    const Handle<Object>& closeState() const { return setup_.closeState; }
    // Whether the first object inside is one the strip asks for.
    bool holdsRequestedObject() const;

    void OnItemClicked();

    void OnCreated() override;
    void OnPressed() override;

private:
    void close();

    Setup setup_;
    std::vector<Handle<RoomObject>> roomObjects_;
    Handle<LevelManager> levelManager_;
    Handle<AudioSource> sound_;
};

// Carries its room object along the luggage belt while the belt runs.
class RoomMovingObject : public Component {
public:
    struct Setup {
        // Units a second.
        float speed = 2;
        // +1 to the right, -1 to the left.
        float movingDirection = 1;
        // Shown when its object is found.
        Handle<Object> particleSystem;
    };

    explicit RoomMovingObject(Setup setup);

    float speed;
    float movingDirection;
    Handle<Object> particleSystem;

    Handle<RoomObject> roomObject() const { return roomObject_; }

    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;

private:
    Handle<RoomObject> roomObject_;
    Handle<LevelManager> levelManager_;
};

// A gate of the belt. At an edge the objects turn round, onto the hidden run at the right and
// back onto the belt at the left; an enabler marks them as seen again as they pass it going right.
class MovingObjectTrigger : public Component {
public:
    struct Setup {
        bool enabler = false;
        bool RightEdge = false;
    };

    explicit MovingObjectTrigger(Setup setup) : setup_(setup) {}

    void OnCreated() override;
    void OnAreaEntered(Collider& other) override;

private:
    Setup setup_;
    Handle<LevelManager> levelManager_;
};

}  // namespace Nimbrook::FindObject

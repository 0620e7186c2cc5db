// The craft table on which a child decorates a picture: colours, covers, stickers and brushes, with
// Erase, New and Save. One description a scene says which tools it has and how it teaches them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/sound/GenderedClip.h"
#include "games/creative/decoration/DecorationAnalyticsTracker.h"
#include "platform/Runtime.h"
#include "platform/render/Line.h"

namespace Nimbrook {

class SaveImageToGallery;
class CameraShutterEffectController;
class DrawOnWallAnalyticsTracker;

namespace Decoration {

enum class Category { colours, covers, stickers, shapes, brushes, prints };

class RainController;
class HandPrints;

// One action on the picture that Erase can take back.
struct UndoEvent {
    enum class Type { color, cover, brush, sticker, shape };
    Type eventTypes;
    int itemIndex = 0;
};

// A palette whose items are placed on the picture, each a copy that the finger can drag.
struct Placing {
    std::vector<Picture> pictures;
    // Where new items land, in turn, on the picture.
    std::vector<Vec2> anchors;
    UndoEvent::Type entry = UndoEvent::Type::sticker;
    // What a placed item counts as; nothing when unset.
    std::optional<DecorationAnalyticsTracker::CounterTypes> counter =
        DecorationAnalyticsTracker::CounterTypes::stickerUseCount;
    // The size at which an item settles, from three times as big.
    float size = 1;
    // Each item is tilted by a whole number of degrees from `tilt[0]` to `tilt[1]`.
    std::array<int, 2> tilt{0, 0};
    // Items stack by a count of their own from this order, which the next item of any palette
    // then follows; without it each lies over everything placed before.
    std::optional<int> ownOrderFrom;
};

struct Description {
    const DecorationAnalyticsTracker::Table* tracker = nullptr;
    // The categories, from the top of the column.
    std::vector<Category> categories;
    // The categories that the tutorial teaches, in turn; the last one ends it.
    std::vector<Category> tutorial;
    // Where the buttons of closed categories rest, and the open one.
    float closedX = -0.45f, openX = 0.2f;
    std::vector<Color> colours;
    std::vector<Picture> covers;
    Placing stickers;
    Placing shapes;
    std::vector<Line::Setup> brushes;
    // Every finished stroke counts as a use of the brushes too.
    bool countsStrokes = false;
    enum class Start {
        // The welcome plays as the scene opens, and play waits for it.
        welcome,
        // Play begins at once; the welcome waits for the scene to call `startGame`.
        whenCalled,
        // Play begins at once, and the welcome follows a few seconds later, but after a New only
        // every other time.
        afterAWhile,
    };
    Start start = Start::welcome;
    // New and Save rest this long when the scene opens and after each tap.
    float toolRest = 0;
    GenderedClip welcome;
    // A prompt for each step of `tutorial`.
    std::vector<GenderedClip> prompts;
    AudioClip saved;

    // The wall, which the colour buckets tint no picture of: they choose the paint, and each
    // brush button is a width of it.
    bool isDrawOnWall = false;
    std::vector<float> widths;
    std::vector<Picture> prints;
    // Said first, one of them at random; a child who knows the table hears no welcome after it.
    std::vector<GenderedClip> intros;
    GenderedClip afterRain;
    // The category that is open when the table opens.
    Category opensWith = Category::covers;
};

// Makes the lines that a finger draws, and takes them back.
class LineCreator : public Component {
public:
    struct Setup {
        // The parent of the lines, masked to the picture.
        Handle<Object> container;
        std::vector<Line::Setup> brushes;
    };
    explicit LineCreator(Setup setup) : setup_(std::move(setup)) {}

    // The sorting order of the last stroke; it only grows during the run of the app.
    static inline int nextHighestOrder = 25;

    // A new line, with the number of lines now.
    Callback<int> made;
    // A stroke was drawn to its end.
    Callback<> finished;

    void setActiveBrush(int brush);
    // Lines of the first brush in that width and colour, until another brush is chosen.
    void setActiveBrush(float width, Color ink);
    // The paint of the lines to come, the waiting one too.
    void setInk(Color ink);
    void disableBrush() { canDraw_ = false; }
    void enableBrush() { canDraw_ = true; }
    bool canDraw() const { return canDraw_; }
    // Takes back the newest stroke, with every waiting line and every dot; returns how many lines
    // went, so that their entries go too.
    int deleteBrush();
    std::vector<Handle<Line>> drawings() const;
    // Every line goes, the one being drawn too.
    void clear();

    // A stroke begins, its line now above every other.
    Callback<> began;

    void OnUpdate() override;

private:
    void makeLine();

    Setup setup_;
    bool canDraw_ = false;
    int brush_ = 0;
    std::optional<Line::Setup> custom_;
    int made_ = 0;
    std::vector<Handle<Object>> lines_;
    // Of each line, whether the finger drew a real stroke: a tap or a dot makes too few points,
    // counted as sampled, before the line is simplified.
    std::vector<bool> strokes_;
    // The line that the next stroke, or the held finger, draws into.
    Handle<Line> drawing_;
    // Only a stroke that began while drawing was allowed is drawn: a sticker dragged with another
    // category open leaves no trail.
    bool stroking_ = false;
};

class DecorationTable : public Component {
public:
    struct Setup {
        Description description;
        // The whole picture, which bounces when it changes.
        Handle<Object> book;
        // Tinted by the colours.
        std::vector<Handle<Sprite>> tinted;
        // Shows the chosen cover.
        Handle<Sprite> pattern;
        // The placed stickers and shapes go here; the cover's rectangle keeps them on the picture.
        Handle<Object> stickers;
        Handle<Object> cover;
        // Swallows an item dropped on it; none on most pictures.
        Handle<Object> bin;
        Handle<LineCreator> lines;
        // Category i's button and panel, in the order of the description.
        std::vector<Handle<Object>> buttons;
        std::vector<Handle<Object>> panels;
        // The frame around each brush, shown on the chosen one.
        std::vector<Handle<Object>> brushFrames;
        Handle<Button> btnNew, btnErase, btnSave;
        Handle<SaveImageToGallery> saver;
        Handle<CameraShutterEffectController> shutter;
        // Darkens all but the light on the button that the tutorial asks for; gone once it is
        // over.
        Handle<Object> spotlight;
        Handle<Object> light;
        Handle<Object> hand;
        // Who speaks, and how she answers each thing the child adds.
        Handle<Object> guide;
        std::function<void()> cheer;
        // She shows the child, with the hand, what to do next after a while without a touch.
        std::function<void()> point;
        std::function<void()> startMusic;
        // The wall's buckets, which grow when chosen, its rain and its prints.
        std::vector<Handle<Object>> buckets;
        Handle<RainController> rain;
        Handle<HandPrints> prints;
        // The ring around each print, shown on the chosen one.
        std::vector<Handle<Object>> printFrames;
    };

    explicit DecorationTable(Setup setup) : setup_(std::move(setup)) {}

    static Handle<DecorationTable> find();
    // Whether the scene that is opening was reloaded by New.
    static bool reloadedByNew() { return reloading_; }

    // Shows the welcome, then the tutorial or play; for the scenes whose welcome waits.
    void startGame();
    void onCategory(int index);
    void setColor(int index, bool isBackEvent);
    void setTexture(int index, bool isBackEvent);
    void setSticker(int index, bool isBackEvent);
    void setShape(int index, bool isBackEvent);
    void setPrint(int index);
    void onBrush(int index);
    void onEraseClicked();
    void onNewClicked();
    void onSaveClicked();
    // Throws a placed item into the bin.
    void binItem(Object& item);

    const std::vector<UndoEvent>& undoList() const { return listAddedGameObjects_; }
    int currentStep() const { return currentStep_; }
    std::optional<int> activeSection() const { return active_; }
    Color selectedColor() const { return selectedColor_; }
    // The items of a placing palette that are still on the picture, oldest first.
    std::vector<Handle<Object>> placed(UndoEvent::Type kind) const;
    int maxSortIndex = 30;
    // A rain has washed the wall and the child has neither drawn nor left since.
    bool isRainedBefore = false;

    // The wall's rain comes twice a visit, the first time 37 to 46 s after the first request.
    void startRainWithDelay();
    // A print was stamped on the wall.
    void printStamped();
    // The rain washes the wall: every line and print goes.
    void wash();

    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    void OnScreenShapeChanged() override;

private:
    struct Placed {
        std::vector<Handle<Object>> items;
        int made = 0;
        int nextAnchor = 0;
        int nextOrder = 0;
    };

    void addNewObject(UndoEvent event) { listAddedGameObjects_.push_back(event); }
    void showCategoryButton();
    void reveal(Object& panel);
    bool tutorialSeen() const;
    std::optional<Category> tutorialCategory() const;
    int buttonOf(Category category) const;
    // In the tutorial, whether the palette of that category may be used now; its first use moves
    // the tutorial on.
    bool mayUse(Category category);
    void playTutorialStep();
    void promptStep();
    // Lights a button, or the whole of a palette without one.
    void lightUp(const Object& target, bool isPalette);
    void endTutorial();
    void bounce();
    void count(DecorationAnalyticsTracker::CounterTypes type);
    void place(const Placing& placing, Placed& placed, int index, bool isBackEvent);
    void takeBack(Placed& placed);
    void setButtonsInteractable(bool interactable);
    void rest(Button& tool);
    void beginPlay();
    bool welcomeDue();
    Routine welcome();
    Routine bounceBook();
    Routine exportImage();
    Routine scrollDemo(Handle<Object> panel);
    Routine drawingDemo();
    // A tool the child has not tried yet in this visit, then Save; none once both are done.
    Handle<Object> nextToTry() const;
    Routine showNext(Handle<Object> target);
    void afterRainAction(Category category);

    static inline bool reloading_ = false;

    Setup setup_;
    std::vector<UndoEvent> listAddedGameObjects_;
    std::optional<int> active_;
    int currentStep_ = 0;
    // The category of the running step is open and its palette not yet used.
    bool stepOpen_ = false;
    Color selectedColor_ = {1.0f, 0.765f, 0.012f, 1};
    Placed stickers_, shapes_;
    bool firstRun_ = true;
    bool initColorApplied_ = false;
    bool stored_ = false;
    bool welcomed_ = false;
    // When New and Save may be tapped again.
    std::array<double, 2> restsUntil_{0, 0};
    int rainShowCount_ = 0;
    // What the child has opened and whether a picture was saved, for the hint of what is next;
    // and how long no finger has touched the screen in play.
    std::vector<bool> opened_;
    bool savedOnce_ = false;
    float idle_ = 0;
    // The picture's own size, which a bounce returns to.
    std::optional<Vec2> bookScale_;
    // The light's own size, round a button.
    Vec2 lightSize_;
};

// Drags a placed sticker or shape; dropped off the cover, it slides back onto it, and dropped on
// the bin, it goes.
class StickerDrag : public Component {
public:
    struct Setup {
        Handle<Object> cover;
        Handle<DecorationTable> table;
        // Dropped over it, the item is thrown away.
        Handle<Object> bin;
    };
    explicit StickerDrag(Setup setup) : setup_(std::move(setup)) {}

    void OnPressed() override;
    void OnDragged() override;
    void OnReleased() override;

private:
    bool isOnCover() const;

    Setup setup_;
    Vec2 offset_;
    Vec2 defPos_;
};

}  // namespace Decoration
}  // namespace Nimbrook

// The dressing corner's rules: a bubble shows the job that the child's figure wishes for, and the
// child turns the hat, shirt and trousers carousels until all three belong to it. Three outfits
// fill the bar and win. A child who has not seen the game follows the hand over the arrows first.
#pragma once

#include <string>
#include <vector>

#include "core/sound/GenderedClip.h"
#include "platform/Runtime.h"

namespace Nimbrook {

class AvatarHeadController;
class HandTutorialController;
class OutfitAssetsController;

enum class OutfitPiece { HAT, SHIRT, PANT };

// The item that stands for wearing no hat, the right hat of a hatless job.
inline const std::string noHatItem = "noHat";

// Whether an item of that kind belongs to the job: its name holds the job's keyword, or for a job
// that wears no hat, the hat is exactly `noHatItem`. No job has an empty keyword, so an item never
// fits while no job is on show.
bool belongsToJob(OutfitPiece piece, const std::string& item, const std::string& keyword,
                  const std::vector<std::string>& hatlessJobs);

// A job as the bubble shows it; the keyword is what the items' names hold.
struct JobPicture {
    std::string keyword;
    Picture picture;
};

// The speech bubble: its parts pop in one after the other, the last with the job's picture, and
// then the figure says its opening sentence and its wish.
class OutfitJobsIndicatorController : public Component {
public:
    struct Setup {
        // In order; the last one carries the picture.
        std::vector<Handle<Object>> parts;
        Handle<Object> picture;
        GenderedClip opening;
        // A wish belongs to the job whose keyword its name holds.
        std::vector<AudioClip> wishesBoy;
        std::vector<AudioClip> wishesGirl;
        // Who says the lines.
        Handle<Object> speaker;
    };
    explicit OutfitJobsIndicatorController(Setup setup) : setup_(std::move(setup)) {}

    // Hides the bubble, then pops it in after `delay` with that job.
    void showBubble(Picture jobImage, std::string jobName, float delay);
    void hideBubble(bool animate);
    const std::string& jobName() const { return jobName_; }
    // Popped in whole, with a job on it.
    bool isShowing() const { return isShowing_; }

    void OnCreated() override;

private:
    Routine popIn(Picture jobImage, std::string jobName, float delay);
    Routine sayWish();

    Setup setup_;
    Vec2 bubbleDefScale_{1};
    std::string jobName_;
    bool isShowing_ = false;
};

class OutfitJobsController : public Component {
public:
    struct Setup {
        std::vector<JobPicture> jobsBoy;
        std::vector<JobPicture> jobsGirl;
        std::vector<std::string> jobsWithBlankHat;
        Handle<OutfitJobsIndicatorController> bubble;
        Handle<AvatarHeadController> avatar;
        // The figure's body below the head, in the skin of the avatar.
        Handle<Object> body;
        // For the skin suffixes "", "_D" and "_W".
        Picture bodyTan, bodyDark, bodyLight;
        GenderedClip tutorialLine;
        Handle<HandTutorialController> hand;
        // A step for each entry: an even one points at that carousel's next arrow, an odd one at
        // its previous arrow.
        std::vector<Handle<OutfitAssetsController>> tutorialPositions;
        // The hat, shirt and trousers carousels: after a while without a touch, the arrows of the
        // first whose piece is not yet right beckon.
        std::vector<Handle<OutfitAssetsController>> carousels;
        // The figure's answers: a whole outfit, a piece of it, a piece of another job.
        std::function<void()> onOutfit;
        std::function<void()> onRightPiece;
        std::function<void()> onWrongPiece;
    };
    static constexpr int outfitsToWin = 3;

    explicit OutfitJobsController(Setup setup) : setup_(std::move(setup)) {}

    const std::string& getActiveCharacter() const { return characterKeyword_; }
    const std::vector<std::string>& jobsWithBlankHat() const { return setup_.jobsWithBlankHat; }
    bool tutorialSeen() const;

    // A carousel has stopped on an item that is, or is not, of the job on show. True when this
    // completed the outfit, which starts the celebration.
    bool pieceShown(OutfitPiece piece, bool fits);
    // While an outfit is being celebrated no carousel turns.
    bool isCelebrating() const { return celebrating_; }
    // After the praise: the next job, unless the game is won.
    void nextOutfit();
    bool isWon() const { return outfits_ >= outfitsToWin; }

    void playTutorialStep();

    void OnStarted() override;
    void OnUpdate() override;

private:
    void dressBody();
    void beckon();
    void showBubbleCharacter();
    void endTutorial();

    Setup setup_;
    std::vector<JobPicture> jobs_;
    std::string characterKeyword_;
    int activeIndex_ = 0;
    int tutorialStep_ = 0;
    int outfits_ = 0;
    bool isHatCorrect_ = false;
    bool isShirtCorrect_ = false;
    bool isPantCorrect_ = false;
    bool celebrating_ = false;
    float idle_ = 0;
};

}  // namespace Nimbrook

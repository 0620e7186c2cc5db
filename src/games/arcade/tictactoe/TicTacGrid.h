// What the noughts-and-crosses board shows: grid lines that draw themselves through growing masks,
// the line through a winning row, the winner's mark grown large, the start panel and the sounds.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class TicTackToeGameController;

// A mask that reveals its own grid line. Each takes the next two drawing orders, so that several
// masks never show one another's lines.
class TicTacGridLineMask : public Component {
public:
    struct Setup {
        std::vector<Handle<Object>> targets;
    };
    struct Range {
        int back = 0, front = 0;
    };

    explicit TicTacGridLineMask(Setup setup) : setup_(std::move(setup)) {}

    // The orders of the next mask; they start again from the bottom before reaching 1000.
    static Range takeRange();
    static void resetRanges() { index = 0; }
    const Range& range() const { return range_; }

    void OnCreated() override;

private:
    static inline int index = 0;
    Setup setup_;
    Range range_;
};

// The line laid over three marks in a row.
class TicTacLineCell : public Component {
public:
    struct LineCellPoint {
        std::string name;
        // The line's middle, in the board's units.
        Vec2 point;
        float rotation = 0;
        // Its length, as the line's vertical scale.
        float lineYScale = 0;
    };
    struct Setup {
        Handle<Object> transLine;
        std::vector<LineCellPoint> arrLineCells;
        float animDuration = 0.5f;
    };

    explicit TicTacLineCell(Setup setup) : setup_(std::move(setup)) {}

    void MakeLineConnectionAnimation(int index);
    void ResetLineConnection();

private:
    Setup setup_;
};

class TickTacGridAnimator : public Component {
public:
    struct Setup {
        Picture spXImage, spOImage;
        Handle<Object> txtWinner;
        Handle<Sprite> spFinalItem;
        Handle<Object> transFinalItem;
        // The masks that reveal the grid lines, in drawing order.
        std::vector<Handle<Object>> arrTransGridMask;
        Handle<TicTacLineCell> lineCell;
    };
    // The grid's masks at full length.
    static constexpr float fullMaskScale = 54;

    explicit TickTacGridAnimator(Setup setup) : setup_(std::move(setup)) {}

    void InitInnerSprites();
    void MakeStartGridAnimation();
    void ResetGridAnimation();
    void DrawGridWinLine(int index);
    void ResetGridWinLine();
    // Two seconds later, the grid fades and the winner's mark grows from `position` to the middle.
    void PlayWinAnimation(bool isPlayerWin, Vec2 position);
    // Cancels a final animation that is pending or running, and shows the grid again.
    void HideWinAnimation();

    void OnCreated() override;

private:
    Routine MakeFinalAnimation(bool isPlayerWin, Vec2 position);
    void SetFinalImage(bool isPlayerWin, Vec2 position);
    void HideAllGridElements();
    void MakeFinalImageAnimation();

    Setup setup_;
    std::vector<Handle<Object>> m_arrChiledSprite;
};

// The panel that asks whether one child plays, or two. Only the first choice counts.
class TicTacStartScreen : public Component {
public:
    explicit TicTacStartScreen(Handle<TicTackToeGameController> controller)
        : ticTacController(controller) {}

    void ShowStartScreen();
    void HideStartScreen();
    void BtnOnePlayer_OnClick() { choose(1); }
    void BtnTwoPlayer_OnClick() { choose(2); }

    void OnStarted() override { ShowStartScreen(); }

private:
    void choose(int players);

    Handle<TicTackToeGameController> ticTacController;
    bool chosen_ = false;
};

// The game's one source of sounds: each cuts the one before. They play whatever the switches say,
// but for the soft answer to a taken square.
class TicTacAudio : public Component {
public:
    struct Setup {
        AudioClip clpGridDraw, clpXSound, clpOSound, clpReset, clpWin, clpLoose, clpDraw;
        // A tap on a square that is taken; unlike the others, an effect under the effects switch.
        AudioClip clpTaken;
    };

    explicit TicTacAudio(Setup setup) : setup_(std::move(setup)) {}

    void PlayGridDraw() { play(setup_.clpGridDraw, "Draw grid sound"); }
    void PlayXSound() { play(setup_.clpXSound, "X sound"); }
    void PlayOSound() { play(setup_.clpOSound, "O sound"); }
    void PlayReset() { play(setup_.clpReset, "Reset sound"); }
    void PlayGameWinSound() { play(setup_.clpWin, "win sound"); }
    void PlayGameLooseSound() { play(setup_.clpLoose, "Loose sound"); }
    void PlayGameDrawSound() { play(setup_.clpDraw, "Draw sound"); }
    void PlayTakenSound();

    void OnCreated() override;

private:
    void play(const AudioClip& clip, std::string_view line);

    Setup setup_;
    Handle<AudioSource> m_audioSource;
};

}  // namespace Nimbrook

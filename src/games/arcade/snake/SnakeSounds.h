// What snakes and ladders says and plays: the effects of the die, the hops, the ladders, the
// snakes and the win, each drawn from its list; and the voice that speaks to each player in the
// form for that player, a boy or a girl. The voice speaks whatever the switches say.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

class SnakeAndLadderSfxManager : public Component {
public:
    struct Setup {
        std::vector<AudioClip> listSfxSlideUp, listSfxSlideDown, listSfxDiceToss, listSfxPawnStep,
            listSfxWin;
    };

    explicit SnakeAndLadderSfxManager(Setup setup) : setup_(std::move(setup)) {}

    void playSfxDiceToss() { play(setup_.listSfxDiceToss); }
    void playSfxSlideUp() { play(setup_.listSfxSlideUp); }
    void playSfxSlideDown() { play(setup_.listSfxSlideDown); }
    void playSfxPawnStep() { play(setup_.listSfxPawnStep); }
    void playSfxWin() { play(setup_.listSfxWin); }

    void OnCreated() override;

private:
    void play(const std::vector<AudioClip>& clips);

    Setup setup_;
    Handle<AudioSource> sfxAudioSource_;
};

class SnakeAndLadderVoManager : public Component {
public:
    enum class VoType {
        title,
        intro,
        gameMode,
        thrawDice,
        moveSteps,
        stepName,
        ladder,
        snake,
        win
    };

    // Each list in a boy's form and a girl's, but for the counting.
    struct Setup {
        std::vector<AudioClip> listVoGameModeMale, listVoGameModeFemale;
        std::vector<AudioClip> listVoThrawDiceMale, listVoThrawDiceFemale;
        // By the number of steps, one to six.
        std::vector<AudioClip> listVoMoveStepsMale, listVoMoveStepsFemale;
        // One, two, three... as a pawn hops.
        std::vector<AudioClip> listVoStepName;
        std::vector<AudioClip> listVoLadderReachedMale, listVoLadderReachedFemale;
        std::vector<AudioClip> listVoSnakeReachedMale, listVoSnakeReachedFemale;
    };
    // A ladder or a snake is spoken of this long after it is reached.
    static constexpr float obstacleDelay = 1.3f;

    explicit SnakeAndLadderVoManager(Setup setup) : setup_(std::move(setup)) {}

    static Handle<SnakeAndLadderVoManager> Instance();

    // "male" or "female" for each player.
    void setPlayersGender(std::string player1Gender, std::string player2Gender);
    void playVo(VoType voType, int activePlayerIndex, int indexInList = 0);

private:
    const std::vector<AudioClip>& getListBasedOnGender(const std::vector<AudioClip>& male,
                                                       const std::vector<AudioClip>& female) const;
    Routine playAfterDeley(float delay);
    void say();

    Setup setup_;
    int activePayer_ = 1;
    std::string player1Gender_ = "male";
    std::string player2Gender_ = "female";
    AudioClip clip_;
};

}  // namespace Nimbrook

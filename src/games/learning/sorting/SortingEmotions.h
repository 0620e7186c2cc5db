// The parts of the feelings game's containers: the face that each shows, and the child who pops out
// of it to show that feeling and say a line. A feeling is carried in names as "ball_angry",
// "face_angry" or "mirel_angry": the word after "_".
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/render/Picture.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

// "angry" of "ball_angry"; empty without a "_".
std::string emotionWord(const std::string& name);
// "mirel" of "mirel_angry".
std::string characterWord(const std::string& name);

class SortingFaceEmotionController : public Component {
public:
    void setFaceEmotion(Picture sp_);
    const Picture& face() const { return sp; }
    std::string getEmotionName() const { return sp.id(); }

private:
    Picture sp;
};

class SortingCharacterController : public Component {
public:
    enum class Expretions { excited, laugh, angry, cry, worried };

    // Rises out of the container showing the picture, says the line, wobbles, and sinks back.
    void setAnimation(Expretions expretion, Picture popUpSp, Picture sp, AudioClip clip_);

    void OnCreated() override;

private:
    Vec2 defaultScale;
    AudioClip clip;
    Picture popUpSp_;
};

}  // namespace Nimbrook

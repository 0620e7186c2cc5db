/*
 * Splits picture names into character and feeling, and shows a feeling on a container's face and
 * on the child who pops out. The child is hidden by a y scale of 0 and not by being switched off,
 * so setAnimation only has to stretch it, speak, and flatten it again.
 */
#include "games/learning/sorting/SortingEmotions.h"

#include "core/sound/Speech.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"

namespace Nimbrook {

namespace {

constexpr float riseTime = 0.4f;
constexpr float wobble = 0.03f, wobbleTime = 0.08f;
constexpr int wobbleLegs = 10;
constexpr float stayTime = 2, sinkTime = 0.3f;

std::string partOf(const std::string& name, bool second) {
    const auto split = name.find('_');
    if (split == std::string::npos) return second ? "" : name;
    if (!second) return name.substr(0, split);
    const auto next = name.find('_', split + 1);
    // In "mirel_angry_2" the marks are at 5 and 11, so 11 - 5 - 1 = 5 letters give "angry".
    // Without a second "_" the rest of the name is taken.
    return name.substr(split + 1, next == std::string::npos ? next : next - split - 1);
}

}  // namespace

std::string emotionWord(const std::string& name) {
    return partOf(name, true);
}

std::string characterWord(const std::string& name) {
    return partOf(name, false);
}

void SortingFaceEmotionController::setFaceEmotion(Picture sp_) {
    sp = std::move(sp_);
    if (const auto sprite = object().get<Sprite>()) sprite->picture = sp;
}

void SortingCharacterController::OnCreated() {
    // Read before the flattening, or the child would have no height to rise to.
    defaultScale = object().scale;
    object().scale.y = 0;
}

void SortingCharacterController::setAnimation(Expretions, Picture popUpSp, Picture sp,
                                              AudioClip clip_) {
    Log::info("setAnimation!!");
    popUpSp_ = std::move(popUpSp);
    clip = std::move(clip_);
    auto& figure = object();
    if (const auto sprite = figure.get<Sprite>()) sprite->picture = sp;
    figure.killTweens();
    figure.scaleYTo(defaultScale.y, riseTime).ease(Ease::OutBack).onComplete(this, [this] {
        auto& figure = object();
        // After whatever praise the answer got.
        speech().say(clip, Turn::queue, figure);
        // Ten legs of 0.08 seconds take 0.8 and, being even in number, end at the normal height.
        // The sinking waits 2 seconds, so the two do not overlap.
        figure.scaleYTo(defaultScale.y + wobble, wobbleTime).loops(wobbleLegs, Loop::yoyo);
        figure.scaleYTo(0, sinkTime).delay(stayTime).ease(Ease::InBack);
    });
}

}  // namespace Nimbrook

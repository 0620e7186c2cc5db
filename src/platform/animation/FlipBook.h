// Named sequences of pictures shown one after another on the object's Sprite: a baby that cries,
// laughs and falls asleep.
//
//     auto& baby = scene.child("baby").sprite("nursery/baby-idle");
//     baby.add<FlipBook>(FlipBook::Setup{
//         .sequences = {{"idle", {{"nursery/baby-idle", "nursery/baby-blink"}, 0.4f}},
//                       {"laugh", {{"nursery/baby-laugh-1", "nursery/baby-laugh-2"}, 0.2f, 3,
//                                  "idle"}}}});
//     baby.get<FlipBook>()->play("laugh");
//
// A sequence loops until another is played, unless it has a number of rounds: it then goes on to
// its `next`, or stays on its last picture.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/Picture.h"
#include "platform/scene/Component.h"

namespace Nimbrook {

class FlipBook : public Component {
public:
    struct Sequence {
        std::vector<Picture> pictures;
        float secondsEach = 0.25f;
        // 0 loops for ever.
        int rounds = 0;
        std::string next;
    };
    struct Setup {
        std::map<std::string, Sequence> sequences;
        // Played when the object is first active.
        std::string first;
    };

    explicit FlipBook(Setup setup) : setup_(std::move(setup)) {}

    // From its first picture, at once; a name it does not know changes nothing.
    void play(const std::string& name);
    const std::string& playing() const { return playing_; }

    void OnCreated() override;
    void OnUpdate() override;

private:
    void show(std::size_t index);

    Setup setup_;
    std::string playing_;
    float elapsed_ = 0;
    std::size_t shown_ = 0;
};

}  // namespace Nimbrook

/*
 * Passes a button's title to the shared voice, at once or as a delayed call on the reader; `read`
 * first compares the name with `lastName_`, then ends whatever the reader was saying or about to
 * say.
 */
#include "home/wheel/TitleVoice.h"

#include "core/sound/Speech.h"
#include "platform/scene/Object.h"

namespace Nimbrook {
namespace {

constexpr auto titleCall = "sayTitle";

}  // namespace

bool TitleVoice::read(Component& reader, const std::string& name, const AudioClip& title,
                      TitleReading reading) {
    if (name == lastName_) return false;
    lastName_ = name;
    // Otherwise a title still waiting would cut in on the new one.
    reader.cancelCalls(titleCall);
    if (reading.fadeSeconds > 0) {
        speech().fadeOut(reader.object(), reading.fadeSeconds);
    } else {
        speech().hush(reader.object());
    }
    if (!title) return false;
    // A fade of 0.3 and a delay of 0.5 put the title 0.8 seconds off.
    const float wait = reading.fadeSeconds + reading.delay;
    if (wait <= 0) {
        speech().say(title, Turn::interrupt, reader.object());
        return true;
    }
    // A delayed call goes with its component, so the reader outlives it.
    reader.after(wait, titleCall,
                 [&reader, title] { speech().say(title, Turn::interrupt, reader.object()); });
    return true;
}

void TitleVoice::stop(Component& reader) {
    reader.cancelCalls(titleCall);
    speech().hush(reader.object());
}

}  // namespace Nimbrook

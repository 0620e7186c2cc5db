/*
 * Reads a script line by line, parses each line into a verb and its arguments, and turns it into a
 * call on the remote-controlled app, the device or the sound system. A line goes through Command,
 * which parses it once, then obey, which picks the first branch whose verb, argument count and
 * ranges fit. Replies go to the answers stream. A line that fits no branch, or a call that throws,
 * ends the run with a failure status.
 */
#include "drive/Script.h"

#include <charconv>
#include <iostream>
#include <iterator>
#include <sstream>

#include "drive/Monkey.h"
#include "drive/Remote.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"

namespace Nimbrook {
namespace {

// The whole word must be a number: "12px" stops at the p and gives nothing. The bound also turns
// away infinity and NaN, and keeps the values small enough for the integer casts in obey.
std::optional<float> asNumber(const std::string& word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    const bool whole = error == std::errc() && end == word.data() + word.size();
    return whole && std::abs(value) < 1e7f ? std::optional(value) : std::nullopt;
}

// Whole pixels, as many as `--size` takes.
bool isWindowSize(Vec2 size) {
    return size == glm::round(size) && std::min(size.x, size.y) >= 16 &&
           std::max(size.x, size.y) <= 8192;
}

class Command {
public:
    // Keeps the text after the verb in two forms, as one string and as numbers, since only obey
    // knows which one a verb needs. "tap Play again" gives the name "Play again", with its inner
    // space.
    explicit Command(const std::string& line) {
        std::istringstream text(line);
        text >> verb_;
        std::getline(text >> std::ws, rest_);
        // For an empty or all-blank rest, npos + 1 wraps to 0 and the erase clears the string.
        rest_.erase(rest_.find_last_not_of(" \t\r") + 1);
        std::istringstream words(rest_);
        for (std::string word; words >> word;) {
            const auto number = asNumber(word);
            allNumbers_ &= number.has_value();
            // The 0 only holds the place of a word that is no number; allNumbers_ is false by
            // then, so is() turns the line down.
            numbers_.push_back(number.value_or(0));
        }
    }

    bool isBlank() const { return verb_.empty() || verb_.starts_with('#'); }
    // The count must match exactly, so "up" passes with the default 0 but "up 3" does not.
    bool is(std::string_view verb, std::size_t numbers = 0) const {
        return verb_ == verb && allNumbers_ && numbers_.size() == numbers;
    }
    bool isWithName(std::string_view verb) const { return verb_ == verb && !rest_.empty(); }
    const std::string& name() const { return rest_; }
    // The index isn't checked: call this only after is() has confirmed the count.
    float number(std::size_t index) const { return numbers_[index]; }
    Vec2 point(std::size_t index = 0) const { return {number(index), number(index + 1)}; }

private:
    std::string verb_, rest_;
    std::vector<float> numbers_;
    bool allNumbers_ = true;
};

// False for a line that is no command.
bool obey(Remote& app, const Command& command, std::ostream& answers) {
    // Order matters where a verb has two forms: "tap 10 20" is taken as a point, and only other
    // text reaches the tap by name. Ranges are part of the conditions, so "wait -1" matches
    // nothing and falls through to the last branch, which accepts only blank lines and # remarks.
    if (command.is("wait", 1) && command.number(0) >= 0)
        app.wait(command.number(0));
    else if (command.isWithName("open"))
        app.open(command.name());
    else if (command.is("tap", 2))
        app.tap(command.point());
    else if (command.isWithName("tap"))
        app.tap(command.name());
    else if (command.is("down", 2))
        app.down(command.point());
    else if (command.is("move", 2))
        app.move(command.point());
    else if (command.is("up"))
        app.up();
    else if (command.is("drag", 4))
        app.drag(command.point(), command.point(2));
    else if (command.is("drag", 5))
        app.drag(command.point(), command.point(2), command.number(4));
    else if (command.is("blow", 2) && command.number(0) >= 0 && command.number(0) <= 1 &&
             command.number(1) >= 0)
        app.blow(command.number(0), command.number(1));
    else if (command.is("back"))
        app.back();
    else if (command.is("size", 2) && isWindowSize(command.point()))
        app.resize(command.point());
    else if (command.is("tilt", 2))
        device().setAcceleration(command.point());
    else if (command.isWithName("tilt") && command.name() == "none")
        device().setAcceleration(std::nullopt);
    else if (command.is("online") || command.is("offline"))
        device().setOffline(command.is("offline"));
    else if (command.isWithName("unplug") && command.name() == "microphone")
        device().microphone().unplug();
    else if (command.isWithName("plug") && command.name() == "microphone")
        device().microphone().plugIn();
    else if (command.isWithName("unplug") && command.name() == "sound")
        Audio::unplugSoundCard();
    else if (command.is("scene"))
        answers << app.scene() << '\n';
    else if (command.is("tree"))
        answers << app.tree();
    else if (command.isWithName("pref"))
        answers << prefs().print(command.name()).value_or("unset") << '\n';
    else if (command.is("sounds"))
        for (const auto& [clip, ended] : app.soundEvents())
            answers << (ended ? "ended " : "") << clip << '\n';
    else if (command.isWithName("shot"))
        app.shot(command.name());
    else if (command.is("monkey", 1) && command.number(0) >= 0)
        monkey(app, static_cast<int>(command.number(0)), 1);
    else if (command.is("monkey", 2) && command.number(0) >= 0 && command.number(1) >= 0)
        monkey(app, static_cast<int>(command.number(0)), static_cast<unsigned>(command.number(1)));
    else if (command.is("quit"))
        app.quit();
    else
        return command.isBlank();
    return true;
}

}  // namespace

int runScript(Remote& app, std::istream& script, std::ostream& answers, std::ostream& errors) {
    std::string line;
    // Blank lines and remarks count too, so the number agrees with an editor's. isRunning comes
    // first, so no further line is read once the app has stopped.
    for (int number = 1; app.isRunning() && std::getline(script, line); ++number) {
        try {
            if (!obey(app, Command(line), answers))
                throw std::runtime_error("bad command '" + line + "'");
            // Sends each answer out before the next line is read, so a program that drives this
            // through pipes can wait for it.
            answers.flush();
        } catch (const std::exception& failure) {
            // Exceptions thrown by the app's own calls land here as well, and get the line number
            // in the same way.
            errors << "drive: line " << number << ": " << failure.what() << std::endl;
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

}  // namespace Nimbrook

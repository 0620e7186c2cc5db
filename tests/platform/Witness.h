// A component that writes down the calls it gets.
#pragma once

#include "support/Visit.h"

namespace Nimbrook {

// Several witnesses can share one string, which then shows the order of calls across objects as
// well as within one.
class Witness : public Component {
public:
    explicit Witness(std::string& notes) : notes_(notes) {}

    void OnCreated() override { note("created"); }
    void OnEnabled() override { note("enabled"); }
    void OnStarted() override { note("started"); }
    void OnDisabled() override { note("disabled"); }
    void OnDestroyed() override { note("destroyed"); }
    void OnQuit() override { note("quit"); }
    void OnPressed() override { note("pressed"); }
    void OnTapped() override { note("tapped"); }
    void OnReleased() override { note("released"); }
    void OnAreaEntered(Collider&) override { note("entered"); }
    void OnAreaExited(Collider&) override { note("exited"); }
    void OnCollisionEntered(const Collision&) override { note("hit"); }
    // Drags and stays are counted instead of noted, so that repeated calls do not fill the notes.
    void OnDragged() override { ++drags; }
    void OnAreaStay(Collider&) override { ++stays; }

    int drags = 0;
    int stays = 0;

private:
    // Builds lines such as "cup:enabled cup:started", with a space before every entry but the
    // first.
    void note(const char* call) {
        notes_ += fmt::format("{}{}:{}", notes_.empty() ? "" : " ", object().name, call);
    }

    // Belongs to the test and must outlive the witness, which still writes to it in OnDestroyed().
    std::string& notes_;
};

// What was noted since the last look.
inline std::string take(std::string& notes) {
    return std::exchange(notes, {});
}

}  // namespace Nimbrook

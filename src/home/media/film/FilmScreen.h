// A film over the whole window: its pictures on black, in their own shape, with large controls to
// pause, to seek and to close. While it is open, game time and the app's own sounds stand still.
#pragma once

#include <memory>
#include <string>

#include "platform/Runtime.h"

namespace Nimbrook {

class Film;

class FilmScreen : public Component {
public:
    struct Setup {
        Handle<Object> picture;
        // Fade out after a while without a touch; a touch brings them back.
        Handle<Object> controls;
        Handle<Object> btnPause;
        Handle<Object> btnClose;
        // Filled from the right as the film goes on. A press or a drag on it seeks.
        Handle<Object> bar;
        Handle<Object> knob;
    };

    explicit FilmScreen(Setup setup);
    ~FilmScreen() override;

    // Opens over everything. A link that cannot be played closes it again at once.
    void show(const std::string& link);
    void close();
    bool isShowing() const { return film_ || opening_; }

    // Of the film that is showing.
    double position() const;
    bool isPaused() const;

    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override { close(); }

private:
    Routine open(std::string link);
    void togglePause();
    void seekTo(float fraction);
    void wakeControls();
    void showProgress();

    Setup setup_;
    std::unique_ptr<Film> film_;
    bool opening_ = false;
    LivePicture frames_;
    float idleSeconds_ = 0;
    bool controlsShown_ = true;
};

}  // namespace Nimbrook

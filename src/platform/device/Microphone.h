// The default capture device, heard as a level: the loudest of its last 128 samples, squared, from
// 0 to 1. It records at 44.1 kHz while a scene wants it and the app has the focus, and starts again
// when the focus comes back. Without a microphone, or with one that is refused, it logs a line and
// stays silent, and so it does when the microphone is pulled out while it records, until it is
// started again or the focus comes back. A simulated device has a twin that hears only what it is
// told to.
//
//     device().microphone().start();
//     if (device().microphone().level() > 0.3f) balloon.grow();
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace Nimbrook {

class Microphone {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int window = 128;

    explicit Microphone(bool simulated);
    ~Microphone();
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;

    // Harmless twice.
    void start();
    void stop();
    // Asked for, and the app has the focus, whether or not a device answered.
    bool isRecording() const { return wanted_ && focused_; }

    // 0 until a whole window has been heard since the recording began, and while it is off.
    float level() const;

    // Once a frame: takes what the device has recorded.
    void poll(float realSeconds);
    void setFocused(bool focused);

    // The twin hears a steady sound of that amplitude, 0 to 1, for so long; then silence.
    void hear(float amplitude, float seconds);
    // The twin's microphone is pulled out, or its permission taken back: as with a real one that
    // goes, the level falls silent, and stays so, however it is started, until it is plugged in.
    void unplug();
    // And put back: heard again at once if a scene is listening.
    void plugIn();

private:
    struct Capture;

    void open();
    void close();
    void push(float sample);

    bool simulated_;
    bool wanted_ = false;
    bool focused_ = true;
    bool present_ = true;
    std::unique_ptr<Capture> capture_;
    std::array<float, window> ring_{};
    std::uint64_t written_ = 0;
    float amplitude_ = 0;
    float hearing_ = 0;
};

}  // namespace Nimbrook

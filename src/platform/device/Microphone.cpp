/*
 * Keeps the latest sound in a ring of samples and reports how loud it is. The device is open while
 * recording is wanted and the app has focus; start(), stop(), setFocused(), unplug() and plugIn()
 * keep to that through open() and close(). poll() moves new samples into the ring, from the device
 * or from a simulated sound set by hear(), and level() reads them.
 */
#include "platform/device/Microphone.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/Log.h"

namespace Nimbrook {

namespace {

// What the device may hold between two frames: a tenth of a second.
constexpr int deviceBuffer = Microphone::sampleRate / 10;
// Brings 16-bit samples into -1 to 1: -32768 becomes -1, and 16384 becomes 0.5.
constexpr float fullScale = 32768;

}  // namespace

// Owns the open device, so resetting `capture_` is enough to stop and close it.
struct Microphone::Capture {
    ALCdevice* device = nullptr;
    std::vector<std::int16_t> samples = std::vector<std::int16_t>(deviceBuffer);

    ~Capture() {
        if (!device) return;
        alcCaptureStop(device);
        alcCaptureCloseDevice(device);
    }
};

Microphone::Microphone(bool simulated) : simulated_(simulated) {}

Microphone::~Microphone() = default;

void Microphone::start() {
    if (wanted_) return;
    wanted_ = true;
    if (focused_) open();
}

void Microphone::stop() {
    if (!wanted_) return;
    wanted_ = false;
    close();
}

void Microphone::setFocused(bool focused) {
    if (focused == focused_) return;
    // `wanted_` is left alone, so a recording cut off by lost focus resumes when focus returns.
    focused_ = focused;
    if (!wanted_) return;
    if (focused) {
        open();
    } else {
        close();
    }
}

void Microphone::open() {
    written_ = 0;
    // Clears what an earlier recording left, so that old sound does not count towards the new
    // level.
    ring_.fill(0);
    if (!present_) {
        Log::warning("No microphone to be had: the game that listens hears silence");
        return;
    }
    if (simulated_) return;
    auto capture = std::make_unique<Capture>();
    capture->device = alcCaptureOpenDevice(nullptr, sampleRate, AL_FORMAT_MONO16, deviceBuffer);
    if (!capture->device) {
        Log::warning("No microphone to be had: the game that listens hears silence");
        return;
    }
    alcCaptureStart(capture->device);
    // Stored once the device is running; after a failed open it stays null, and poll() has nothing
    // to read.
    capture_ = std::move(capture);
}

void Microphone::close() {
    capture_.reset();
    written_ = 0;
}

void Microphone::unplug() {
    if (!present_) return;
    present_ = false;
    close();
    Log::warning("The microphone is gone: the game that listens hears silence");
}

void Microphone::plugIn() {
    if (present_) return;
    present_ = true;
    if (isRecording()) open();
}

void Microphone::push(float sample) {
    // The count runs on while the index wraps, so the oldest sample is overwritten first.
    ring_[written_ % ring_.size()] = sample;
    ++written_;
}

void Microphone::hear(float amplitude, float seconds) {
    amplitude_ = std::clamp(amplitude, 0.f, 1.f);
    hearing_ = std::max(seconds, 0.f);
}

void Microphone::poll(float realSeconds) {
    if (simulated_) {
        // A whole frame of the twin's sound, or of silence once it has been heard for its time.
        const float amplitude = hearing_ > 0 ? amplitude_ : 0;
        // The time runs down even while nothing is recording.
        hearing_ -= realSeconds;
        if (!isRecording() || !present_) return;
        // At least one sample even for a tiny step, and at most two rings' worth after a long one,
        // as more would just be overwritten.
        const auto count = std::clamp(static_cast<int>(std::lround(realSeconds * sampleRate)), 1,
                                      static_cast<int>(ring_.size()) * 2);
        for (int index = 0; index < count; ++index) push(index % 2 == 0 ? amplitude : -amplitude);
        return;
    }
    if (!capture_) return;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(capture_->device, ALC_CONNECTED, 1, &connected);
    if (!connected) {
        // `present_` stays true here, so a later open() tries the device again, unlike after
        // unplug().
        close();
        Log::warning("The microphone is gone: the game that listens hears silence");
        return;
    }
    ALCint ready = 0;
    alcGetIntegerv(capture_->device, ALC_CAPTURE_SAMPLES, 1, &ready);
    // Drained in pieces, as more may be ready than `samples` holds: two and a half buffers take
    // three rounds.
    while (ready > 0) {
        const int taken = std::min(ready, static_cast<ALCint>(capture_->samples.size()));
        alcCaptureSamples(capture_->device, capture_->samples.data(), taken);
        for (int index = 0; index < taken; ++index) push(capture_->samples[index] / fullScale);
        ready -= taken;
    }
}

// The peak as a square, so a sample of 0.5 or -0.5 gives 0.25. It is 0 until more samples than the
// ring holds have come in since opening.
float Microphone::level() const {
    if (!isRecording() || written_ <= ring_.size()) return 0;
    float loudest = 0;
    for (const float sample : ring_) loudest = std::max(loudest, sample * sample);
    return std::min(loudest, 1.f);
}

}  // namespace Nimbrook

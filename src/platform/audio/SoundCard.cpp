/*
 * Plays voices through OpenAL on a thread of its own, so starting a sound does not wait for the
 * device or for decoding. Callers leave orders under the mutex, merged into one for each voice;
 * stream() takes them all at once, applies them and tops up the buffers, at least about every 20
 * milliseconds. OpenAL is used only on that thread, where run() makes the context current. Once
 * closed_ is set, by the destructor or because the card failed, further orders are dropped.
 */
#include "platform/audio/SoundCard.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/audio/VorbisFile.h"
#include "platform/base/Log.h"

namespace Nimbrook {
namespace {

// Counts single shorts, so in stereo a buffer is 4096 moments: at 44100 a second 0.093 seconds,
// and four of them 0.37, well over the refill interval.
constexpr std::size_t samplesPerBuffer = 8192;
constexpr std::size_t buffersPerStream = 4;
constexpr std::chrono::milliseconds refillInterval{20};

// Without a card, ALSA would print a page of its own before our one line, wherever it is called
// from (the film player opens it too): its lines are the developer's.
[[gnu::format(printf, 5, 6)]] void alsaSays(const char* file, int line, const char* function,
                                            int error, const char* format, ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    Log::info("ALSA: {} ({}:{} {}, {})", text.data(), file, line, function, error);
}

void takeAlsaLines() {
    using Handler = decltype(&alsaSays);
    [[maybe_unused]] static const bool taken = [] {
        // Looked up at run time: without the library or the function, nothing is set.
        void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
        void* const setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
        if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(alsaSays);
        return setHandler != nullptr;
    }();
}

// One voice: a source that is fed a few buffers ahead of what is being heard.
class Stream {
public:
    explicit Stream(const std::filesystem::path& file) : file_(file) {
        alGenSources(1, &source_);
        alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alGenBuffers(buffersPerStream, buffers_.data());
        spare_.assign(buffers_.begin(), buffers_.end());
    }
    // A copy would delete the same source and buffers twice.
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() {
        // The source goes first, as OpenAL does not delete a buffer that is still queued on one.
        alDeleteSources(1, &source_);
        alDeleteBuffers(buffersPerStream, buffers_.data());
    }

    void adjust(SoundCard::Controls controls) {
        controls_ = controls;
        alSourcef(source_, AL_GAIN, controls.volume);
        alSourcef(source_, AL_PITCH, controls.pitch);
        // Only pausing is done here; refill() starts the source again when the pause is over.
        if (controls.paused) alSourcePause(source_);
    }

    // False once everything has been heard.
    bool refill() {
        if (controls_.paused) return true;
        // Read first: a source that ran dry after the count below would replay its old buffers.
        const bool playing = property(AL_SOURCE_STATE) == AL_PLAYING;
        for (int heard = property(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
            alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());
        }
        while (!spare_.empty() && queue(spare_.back())) spare_.pop_back();
        // All heard buffers were taken off and the file gave no more, so the voice is over.
        if (property(AL_BUFFERS_QUEUED) == 0) return false;
        // Covers the first start, the end of a pause and a source that ran dry.
        if (!playing) alSourcePlay(source_);
        return true;
    }

private:
    int property(ALenum name) const {
        ALint value = 0;
        alGetSourcei(source_, name, &value);
        return value;
    }

    bool queue(ALuint buffer) {
        std::array<short, samplesPerBuffer> samples;
        auto count = file_.read(samples);
        // A loop fills the rest of the buffer from the start without a gap: 3000 read at the end
        // leave 5192 to take from the beginning.
        if (count < samples.size() && controls_.loop) {
            file_.rewind();
            count += file_.read(std::span(samples).subspan(count));
        }
        if (count == 0) return false;
        alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(count * sizeof(short)), file_.rate());
        alSourceQueueBuffers(source_, 1, &buffer);
        return true;
    }

    VorbisFile file_;
    SoundCard::Controls controls_;
    ALuint source_ = 0;
    std::array<ALuint, buffersPerStream> buffers_{};
    std::vector<ALuint> spare_;
};

}  // namespace

SoundCard::SoundCard() : thread_([this] { run(); }) {}

SoundCard::~SoundCard() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    wake_.notify_one();
}

template <class Change>
void SoundCard::order(std::uint64_t voice, Change change) {
    const std::lock_guard lock(mutex_);
    // No thread would take them any more, and orders_ would only grow.
    if (closed_) return;
    // Orders between two rounds fold into one: a start and then a change start with the newer
    // controls, and a start followed by a stop never sounds.
    change(orders_[voice]);
    wake_.notify_one();
}

void SoundCard::start(std::uint64_t voice, std::filesystem::path file, Controls controls) {
    order(voice, [&](Order& order) { order = {std::move(file), controls}; });
}

void SoundCard::adjust(std::uint64_t voice, Controls controls) {
    order(voice, [&](Order& order) { order.controls = controls; });
}

void SoundCard::stop(std::uint64_t voice) {
    order(voice, [](Order& order) { order.stop = true; });
}

void SoundCard::setMasterVolume(float volume) {
    const std::lock_guard lock(mutex_);
    // Wakes nobody: the next round picks it up.
    masterVolume_ = volume;
}

void SoundCard::run() {
    takeAlsaLines();
    ALCdevice* const card = alcOpenDevice(nullptr);
    ALCcontext* const context = card ? alcCreateContext(card, nullptr) : nullptr;
    if (context && alcMakeContextCurrent(context)) {
        if (!stream(card)) {
            Log::warning("the sound card is gone: the app plays on without sound");
            const std::lock_guard lock(mutex_);
            closed_ = true;
        }
        // stream() has returned, so its sources and buffers were deleted while the context was
        // current. The context must be let go before it is destroyed.
        alcMakeContextCurrent(nullptr);
    } else {
        Log::warning("no sound card could be opened: the app plays without sound");
        const std::lock_guard lock(mutex_);
        closed_ = true;
    }
    if (context) alcDestroyContext(context);
    if (card) alcCloseDevice(card);
}

bool SoundCard::stream(void* card) {
    std::map<std::uint64_t, Stream> streams;
    while (true) {
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(static_cast<ALCdevice*>(card), ALC_CONNECTED, 1, &connected);
        if (!connected) return false;
        std::unique_lock lock(mutex_);
        // The time limit matters as much as the orders: buffers run low without any.
        wake_.wait_for(lock, refillInterval, [this] { return closed_ || !orders_.empty(); });
        if (closed_) return true;
        const auto orders = std::exchange(orders_, {});
        const float masterVolume = masterVolume_;
        // Freed before the files are read, so that callers are not held up.
        lock.unlock();

        alListenerf(AL_GAIN, masterVolume);
        for (const auto& [voice, order] : orders) {
            if (order.stop) {
                streams.erase(voice);
                continue;
            }
            if (!order.fileToStart.empty()) streams.try_emplace(voice, order.fileToStart);
            // A change may come for a voice that has already been heard to its end; without a file
            // to start, it is passed over.
            if (const auto found = streams.find(voice); found != streams.end()) {
                found->second.adjust(order.controls);
            }
        }
        for (auto entry = streams.begin(); entry != streams.end();) {
            entry = entry->second.refill() ? std::next(entry) : streams.erase(entry);
        }
    }
}

}  // namespace Nimbrook

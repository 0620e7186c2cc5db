// Makes the mixer's voices heard. Opening the card, decoding and streaming all happen on a thread
// of its own, so no call here ever waits. With no card, or once the card is pulled out, it logs one
// line and stays silent.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace Nimbrook {

class SoundCard {
public:
    struct Controls {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    SoundCard();
    ~SoundCard();

    void start(std::uint64_t voice, std::filesystem::path file, Controls controls);
    // A voice that has played out or was never started is ignored.
    void adjust(std::uint64_t voice, Controls controls);
    void stop(std::uint64_t voice);
    void setMasterVolume(float volume);

private:
    // What has been asked for one voice since the thread last looked.
    struct Order {
        std::filesystem::path fileToStart;
        Controls controls;
        bool stop = false;
    };

    template <class Change>
    void order(std::uint64_t voice, Change change);
    void run();
    // Until it is closed, or the card is lost: then false.
    bool stream(void* card);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::uint64_t, Order> orders_;
    float masterVolume_ = 1;
    bool closed_ = false;
    std::jthread thread_;
};

}  // namespace Nimbrook

// A full disk, as the process sees it while this lives: no file may grow past `room` bytes.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace Nimbrook {

class FullDisk {
public:
    explicit FullDisk(rlim_t room = 8) {
        getrlimit(RLIMIT_FSIZE, &roomy_);
        rlimit tiny = roomy_;
        tiny.rlim_cur = room;
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &roomy_);
        std::signal(SIGXFSZ, signal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit roomy_{};
    void (*signal_)(int);
};

}  // namespace Nimbrook

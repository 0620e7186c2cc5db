// A sound by name: "fx/pop" is the built file `audio/fx/pop.ogg`. Cheap to make and to copy.
#pragma once

#include <filesystem>
#include <string>

namespace Nimbrook {

class AudioClip {
public:
    AudioClip() = default;
    // A name that has no file is logged as a defect, and gives a silent clip of length 0.
    AudioClip(std::string name);
    AudioClip(const char* name) : AudioClip(std::string(name ? name : "")) {}

    const std::string& name() const { return name_; }
    // In seconds.
    float length() const;
    std::filesystem::path file() const;

    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const AudioClip&) const = default;

private:
    std::string name_;
};

}  // namespace Nimbrook

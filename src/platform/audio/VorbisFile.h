// Reads an Ogg Vorbis file a stretch at a time. One that cannot be opened is empty.
#pragma once

#include <filesystem>
#include <memory>
#include <span>

struct stb_vorbis;

namespace Nimbrook {

class VorbisFile {
public:
    explicit VorbisFile(const std::filesystem::path& file);

    float seconds() const;
    int rate() const { return rate_; }

    // Fills `samples` and says how many it filled: fewer only at the end. They are always stereo,
    // as OpenAL would place a mono sound in a room and play it softer.
    std::size_t read(std::span<short> samples);
    void rewind();

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder_;
    int rate_ = 1;
};

}  // namespace Nimbrook

/*
 * Wraps one stb_vorbis decoder, whose place in the file moves on with each read until a rewind. A
 * file that failed to open leaves the decoder null, and each method then gives zero or does
 * nothing.
 */
#include "platform/audio/VorbisFile.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Nimbrook {

VorbisFile::VorbisFile(const std::filesystem::path& file)
    : decoder_(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), &stb_vorbis_close) {
    if (decoder_) rate_ = static_cast<int>(stb_vorbis_get_info(decoder_.get()).sample_rate);
}

float VorbisFile::seconds() const {
    return decoder_ ? stb_vorbis_stream_length_in_seconds(decoder_.get()) : 0;
}

std::size_t VorbisFile::read(std::span<short> samples) {
    if (!decoder_) return 0;
    constexpr int channels = 2;
    // The decoder takes its room in shorts but answers in samples per channel: 2048 from a buffer
    // of 4096 means that all 4096 were filled.
    return channels * stb_vorbis_get_samples_short_interleaved(decoder_.get(), channels,
                                                               samples.data(),
                                                               static_cast<int>(samples.size()));
}

void VorbisFile::rewind() {
    if (decoder_) stb_vorbis_seek_start(decoder_.get());
}

}  // namespace Nimbrook

#include "platform/audio/VorbisFile.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>

namespace Nimbrook {

VorbisFile::VorbisFile(const std::filesystem::path& file)
    : decoder_(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), &stb_vorbis_close) {
    if (!decoder_) return;
    const auto info = stb_vorbis_get_info(decoder_.get());
    rate_ = static_cast<int>(info.sample_rate);
    channels_ = std::min(info.channels, 2);
}

float VorbisFile::seconds() const {
    return decoder_ ? stb_vorbis_stream_length_in_seconds(decoder_.get()) : 0;
}

std::size_t VorbisFile::read(std::span<short> samples) {
    if (!decoder_) return 0;
    return channels_ * stb_vorbis_get_samples_short_interleaved(decoder_.get(), channels_,
                                                                samples.data(),
                                                                static_cast<int>(samples.size()));
}

void VorbisFile::rewind() {
    if (decoder_) stb_vorbis_seek_start(decoder_.get());
}

}  // namespace Nimbrook

/*
 * Finds a clip's file from its name and reads its length, once per name for the whole program.
 */
#include "platform/audio/AudioClip.h"

#include <mutex>
#include <unordered_map>

#include "platform/audio/VorbisFile.h"
#include "platform/base/AssetFolder.h"
#include "platform/base/Log.h"

namespace Nimbrook {

AudioClip::AudioClip(std::string name) : name_(std::move(name)) {
    std::error_code ignored;
    // An empty name means no sound and is no defect.
    if (name_.empty() || std::filesystem::is_regular_file(file(), ignored)) return;
    Log::defect(
        "no sound '{0}': add it to assets/voice/<area>/{1}.txt, or to "
        "assets/sound/<area>/{1}.abc or {1}.fx",
        name_, name_.substr(0, name_.find('/')));
}

std::filesystem::path AudioClip::file() const {
    return assetFolder() / "audio" / (name_ + ".ogg");
}

float AudioClip::length() const {
    if (name_.empty()) return 0;
    static std::mutex mutex;
    static std::unordered_map<std::string, float> lengths;
    // Held while the file is read, so a second thread asking for the same name waits for the
    // length instead of finding a 0.
    const std::lock_guard lock(mutex);
    const auto [entry, isNew] = lengths.try_emplace(name_);
    if (isNew) entry->second = VorbisFile(file()).seconds();
    return entry->second;
}

}  // namespace Nimbrook

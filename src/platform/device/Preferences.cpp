/*
 * Keeps the values in a map in memory and writes the whole map as one JSON object on a background
 * thread. Setters and deletions touch only the map and raise `changed_`, which `poll` later turns
 * into a save. One save runs at a time: `finishSaving` takes in its result before `startSaving`
 * begins another.
 */
#include "platform/device/Preferences.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/base/Log.h"
#include "platform/device/Json.h"

namespace Nimbrook {
namespace {

constexpr std::string_view fileName = "preferences.json";
constexpr float secondsBetweenRetries = 30;

}  // namespace

// No file is no fault: the store just starts empty. `load` may have stored some entries before it
// met a bad one, so the map is emptied. If `setAside` returns false, this store never writes.
Preferences::Preferences(Folder folder) : folder_(std::move(folder)) {
    std::string fault = "it cannot be read";
    if (!folder_.exists(fileName) || load(fault)) return;
    values_.clear();
    maySave_ = folder_.setAside(fileName, fault);
}

Preferences::~Preferences() {
    // The running save is taken in first, since its failure raises `changed_` again; then what is
    // left is written and waited for.
    finishSaving();
    startSaving();
    finishSaving();
}

bool Preferences::load(std::string& fault) {
    const auto text = folder_.read(fileName);
    if (!text) return false;
    fault = "it is not a table of integers and texts";
    const auto document = parseJson(*text, &fault);
    if (!document.is_object()) return false;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (const auto number = integerOf(value); number && std::in_range<int>(*number)) {
            values_[key] = static_cast<int>(*number);
        } else {
            // One bad entry refuses the whole file, such as 3000000000, which does not fit an int.
            return false;
        }
    }
    return true;
}

template <class T>
const T* Preferences::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const auto* value = find<int>(key);
    return value ? *value : fallback;
}

int Preferences::getInt(std::string_view key, int fallback, int lowest, int highest) const {
    const auto* value = find<int>(key);
    if (!value) return fallback;
    if (*value >= lowest && *value <= highest) return *value;
    if (reported_.emplace(key).second) {
        Log::error("the preference {:?} holds {}, not one of {} to {}: {} is used", key, *value,
                   lowest, highest, fallback);
    }
    return fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::set(std::string_view key, Value value) {
    const auto [entry, isNew] = values_.try_emplace(std::string(key));
    // A new entry starts as the integer 0, so setting 0 on an unset key would look unchanged
    // without `isNew`.
    changed_ |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

bool Preferences::has(std::string_view key) const {
    return values_.contains(key);
}

void Preferences::deleteKey(std::string_view key) {
    changed_ |= values_.erase(std::string(key)) > 0;
}

void Preferences::deleteAll() {
    values_.clear();
    changed_ = true;
}

std::optional<std::string> Preferences::print(std::string_view key) const {
    if (!has(key)) return std::nullopt;
    return getString(key, std::to_string(getInt(key)));
}

void Preferences::poll(float realSeconds) {
    // Taking the result of an unfinished save would block the frame until the write ends.
    if (saving_.valid() && saving_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    finishSaving();
    secondsToRetry_ -= realSeconds;
    if (secondsToRetry_ <= 0) startSaving();
}

void Preferences::startSaving() {
    // The flag is lowered as the copy is taken, so a change made during the write raises it again
    // for the next save.
    if (!std::exchange(changed_, false) || !maySave_) return;
    saving_ = std::async(std::launch::async, [folder = folder_, values = values_] {
        auto document = Json::object();
        for (const auto& entry : values) {
            std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
        }
        return folder.write(fileName, printJson(document));
    });
}

void Preferences::finishSaving() {
    if (!saving_.valid() || saving_.get()) return;
    // The map still holds everything, so the retry in `poll`, 30 seconds on, writes the newest
    // state.
    changed_ = true;
    secondsToRetry_ = secondsBetweenRetries;
}

}  // namespace Nimbrook

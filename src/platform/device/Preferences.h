// The key-value store of integers and texts, kept in `preferences.json`.
#pragma once

#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/device/Folder.h"

namespace Nimbrook {

class Preferences {
public:
    // An unreadable file is set aside, and the store starts empty.
    explicit Preferences(Folder folder);
    ~Preferences();

    // A key that is unset, or holds the other kind of value, gives the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    // For a count or an index: a value outside lowest..highest is as corrupt as one of the other
    // kind, and gives the fallback. It is logged once.
    int getInt(std::string_view key, int fallback, int lowest, int highest) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    bool has(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    // The value of either kind as text, for developers' tools.
    std::optional<std::string> print(std::string_view key) const;

    // Once a frame. Saves in the background, and only ever the state between two frames, so keys
    // that are set together are stored together.
    void poll(float realSeconds);

private:
    using Value = std::variant<int, std::string>;

    bool load(std::string& fault);
    void set(std::string_view key, Value value);
    template <class T>
    const T* find(std::string_view key) const;
    void startSaving();
    void finishSaving();

    Folder folder_;
    std::map<std::string, Value, std::less<>> values_;
    mutable std::set<std::string, std::less<>> reported_;
    bool changed_ = false;
    bool maySave_ = true;
    float secondsToRetry_ = 0;
    std::future<bool> saving_;
};

// The store of the one living Device.
Preferences& prefs();

}  // namespace Nimbrook

// What analytics has written to a data folder: the events sent and the records queued.
//
//     const auto event = sentEvents("Kite_Game").at(0);
//     EXPECT_EQ(event.keys(), "category userId sessionLength isDemoCompleted wrongAttempts");
//     EXPECT_EQ(event.integer("wrongAttempts"), 2);
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace Nimbrook {

struct Reported {
    using Value = std::variant<std::string, std::int64_t, double, bool>;

    std::string name;
    std::vector<std::pair<std::string, Value>> values;

    // In order, parted by spaces.
    std::string keys() const;
    // Each throws, and so fails the test, if the key is missing or holds another kind of value.
    std::string text(const std::string& key) const;
    std::int64_t integer(const std::string& key) const;
    double number(const std::string& key) const;
    bool boolean(const std::string& key) const;
};

// Oldest first. Without a folder, they read that of the running app; without a name, all events.
std::vector<Reported> sentEvents(const std::string& name = "", std::filesystem::path folder = {});
std::vector<Reported> queuedRecords(const std::string& name, std::filesystem::path folder = {});

// Expects each of those keys to hold that integer, naming the key that does not.
inline void expectIntegers(const Reported& reported,
                           std::initializer_list<std::pair<const char*, std::int64_t>> integers) {
    for (const auto& [key, value] : integers) EXPECT_EQ(reported.integer(key), value) << key;
}

}  // namespace Nimbrook

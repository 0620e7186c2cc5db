// What a grown-up reads off a number-word gate, as the keys to type.
#pragma once

#include "home/parents/PinCodeParentsController.h"
#include "support/Visit.h"

namespace Nimbrook {

// The keys, counted from 1, of the words that the open gate of that name asks.
inline std::vector<int> gateAnswer(const Visit& visit, std::string_view gate) {
    const auto& words = visit[gate].get<PinCodeParentsController>()->listNumbers;
    const std::string shown = visit["txtNumbers"].get<Text>()->text;
    std::vector<int> keys;
    for (std::size_t start = 0; start <= shown.size();) {
        auto end = shown.find(" - ", start);
        if (end == std::string::npos) end = shown.size();
        const auto word = shown.substr(start, end - start);
        keys.push_back(static_cast<int>(std::ranges::find(words, word) - words.begin()) + 1);
        start = end + 3;
    }
    return keys;
}

inline void typeOnGate(Visit& visit, const std::vector<int>& keys) {
    for (const int key : keys) visit.tap("btnNumber" + std::to_string(key));
}

}  // namespace Nimbrook

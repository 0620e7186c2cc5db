// A tracker that is a table: its names, its counters and the order of its keys. The game's pieces
// write the counters straight into the tracker's fields, so everything that it reports is its own
// and outlives the scene: a capture after the scene has gone reads nothing of it.
//
//     class KiteTracker : public TableTracker<KiteTracker> {
//     public:
//         KiteTracker() : TableTracker(table) {}
//         int linesCut = 0;
//
//     private:
//         static inline const Table table{
//             .gameName = "Kite_Game",
//             .category = "Trying",
//             .counters = {{"linesCut", &KiteTracker::linesCut}},
//             .keys = gameKeys("linesCut"),
//             .record = gameRecord("linesCut")};
//     };
//
// `TableTracker` captures once a visit; `RestartableTableTracker` captures once for each
// `startSession`, which clears its counters, and names the event after `gameName` too. A key may
// be listed twice.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "analytics/Tracker.h"

namespace Nimbrook {

// The live keys that most games send, with their own counters after them.
inline std::string gameKeys(const std::string& counters, bool withReplay = true) {
    return std::string(
               "category userId deviceId sessionLength timestamp gameName offlineSession "
               "isCompleted isStarted ") +
           (withReplay ? "isReplayed " : "") +
           "isNext gameExit isDemoCompleted homeButton exitApplication avatarGender " + counters;
}

// The members of most games' queued records, with their own counters in the middle.
inline std::string gameRecord(const std::string& counters) {
    return "category timestamp sessionLength isCompleted isStarted offlineSession userId deviceId "
           "gameName " +
           counters +
           " isReplayed isNext homeButton gameExit demoCompleted exitApplication "
           "avatarGender";
}

template <class Self>
struct TrackerTable {
    using Counter = std::variant<int Self::*, double Self::*, std::string Self::*>;

    std::string gameName;
    std::string category;
    std::vector<std::pair<std::string, Counter>> counters;
    std::string keys;
    std::string record;
    // Values that the live event carries instead of the common ones.
    EventParameters liveValues{};
    // A session that is still running when the scene goes is captured then, as at a quit.
    bool capturedWhenSceneLeft = false;

    Report report(const Self& self) const {
        Report report{.liveValues = liveValues, .keys = keys, .record = record};
        for (const auto& [name, counter] : counters) {
            std::visit([&](auto field) { report.values.emplace_back(name, self.*field); }, counter);
        }
        return report;
    }
    void clear(Self& self) const {
        for (const auto& [name, counter] : counters) {
            std::visit([&](auto field) { self.*field = {}; }, counter);
        }
    }
};

template <class Self>
class TableTracker : public CaptureOnceTracker {
public:
    using Table = TrackerTable<Self>;

    static Handle<Self> Instance() { return trackerOf<Self>(); }

protected:
    explicit TableTracker(const Table& table)
        : CaptureOnceTracker(table.gameName, table.category), table_(table) {}

private:
    Report report() override { return table_.report(static_cast<const Self&>(*this)); }

    void onSceneLeft() override {
        if (!table_.capturedWhenSceneLeft || !isRunning()) return;
        exitApplication = 1;
        CaptureEvents();
    }

    const Table& table_;
};

template <class Self>
class RestartableTableTracker : public RestartableGameTracker {
public:
    using Table = TrackerTable<Self>;

    static Handle<Self> Instance() { return trackerOf<Self>(); }

protected:
    explicit RestartableTableTracker(const Table& table, Rules rules = {})
        : RestartableGameTracker(table.gameName, table.category, rules), table_(table) {}

    void reset() override { table_.clear(static_cast<Self&>(*this)); }

private:
    Report report() override { return table_.report(static_cast<const Self&>(*this)); }

    const Table& table_;
};

}  // namespace Nimbrook

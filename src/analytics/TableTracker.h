// A capture-once tracker that is a table: its names, its counters and the order of its keys. The
// game's pieces write the counters straight into the tracker's fields.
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
#pragma once

#include <string>
#include <utility>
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
class TableTracker : public CaptureOnceTracker {
public:
    struct Table {
        std::string gameName;
        std::string category;
        std::vector<std::pair<std::string, int Self::*>> counters;
        std::string keys;
        std::string record;
        // Values that the live event carries instead of the common ones.
        EventParameters liveValues{};
        // A session that is still running when the scene goes is captured then, as at a quit.
        bool capturedWhenSceneLeft = false;
    };

    static Handle<Self> Instance() { return trackerOf<Self>(); }

protected:
    explicit TableTracker(const Table& table)
        : CaptureOnceTracker(table.gameName, table.category), table_(table) {}

private:
    Report report() override {
        Report report{
            .liveValues = table_.liveValues, .keys = table_.keys, .record = table_.record};
        for (const auto& [name, field] : table_.counters) {
            report.values.emplace_back(name, static_cast<const Self&>(*this).*field);
        }
        return report;
    }

    void onSceneLeft() override {
        if (!table_.capturedWhenSceneLeft || !isRunning()) return;
        exitApplication = 1;
        CaptureEvents();
    }

    const Table& table_;
};

}  // namespace Nimbrook

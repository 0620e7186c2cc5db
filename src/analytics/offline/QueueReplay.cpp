#include "analytics/offline/QueueReplay.h"

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsManager.h"
#include "analytics/offline/LocalDataManager.h"
#include "analytics/offline/ReplayTable.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/time/Time.h"

namespace Nimbrook {
namespace {

constexpr float startDelay = 1;
constexpr float flushInBetweenDelay = 0.5f;
constexpr float closingDelay = 2 * flushInBetweenDelay + 2;
constexpr float delayBetweenRecords = 0.2f;
constexpr float delayBeforeEmptying = 0.1f;

// Counts each wait from the end of the one before, so that rounding to frames does not add up.
class Timetable {
public:
    Wait wait(float duration) {
        due_ += duration;
        return seconds(static_cast<float>(due_ - Time::now()));
    }

private:
    double due_ = Time::now();
};

}  // namespace

QueueReplay::QueueReplay(AnalyticsManager& analytics) : analytics_(analytics) {}

QueueReplay::~QueueReplay() = default;

Routine QueueReplay::FlushLocalData() {
    Timetable timetable;
    co_await timetable.wait(startDelay);
    const bool online = device().isOnline();
    Log::info("Internet reachable: {}", online);
    // Where the data folder cannot be locked, another copy of the app may be sending the same
    // queues: they wait for a visit that can lock it.
    const bool owned = device().ownsItsData();
    if (online && !owned) {
        Log::warning(
            "the sessions kept from earlier visits are not sent in this one: its data folder could "
            "be open in another copy of the app");
    }
    if (online && owned) {
        for (const auto& file : replayTable()) {
            startRoutine(FetchLocalData(&file));
            if (&file != &replayTable().back()) co_await timetable.wait(flushInBetweenDelay);
        }
        startRoutine(FetchLocalData(&deviceInfoFile()));
    }
    co_await timetable.wait(closingDelay);
    analytics_->StartSessionAppMetric();
}

Routine QueueReplay::FetchLocalData(const ReplayedFile* file) {
    const auto written = [name = file->name] { return LocalDataManager::written(name); };
    // What is read comes after every write to the queue asked for before.
    if (!written()) co_await until(written);
    auto text = LocalDataManager::FetchJsonString(file->name);
    if (!LocalDataManager::ContainData(text)) co_return;
    std::string fault;
    auto replay = LocalDataManager::Replay::of(file->name, std::move(*text), &fault);
    if (!replay) {
        Log::error("the queue {} is not sent: {}", file->name, fault);
        co_return;
    }

    Timetable timetable;
    // Each record is noted as sent as it goes, so that neither a power cut nor a full disk makes
    // the next start send again what this one has sent. The notes are written on the writer, and
    // waited for here between frames.
    while (true) {
        if (replay->stale() && !written()) co_await until(written);
        const auto* record = replay->next();
        if (!record) break;
        const auto ready = replay->prepare();
        if (!DiskWriter::isDone(ready))
            co_await until([&ready] { return DiskWriter::isDone(ready); });
        // A session queued meanwhile: the queue is read again first.
        if (replay->stale()) {
            replay->abandon();
            continue;
        }
        if (!ready.get()) co_return;
        // Its note is written after its event's line, and only if that was.
        const auto stored = analytics_->TrackGroupEvent(file->name, file->parametersOf(*record));
        // Whether or not the writer has already found that the event could not be stored, the
        // replay ends there and says so in the same way.
        replay->noteSent(stored);
        if (DiskWriter::hasFailed(stored)) co_return;
        if (file->sentLine) Log::write(*file->sentLine, "Event Sent");
        co_await timetable.wait(delayBetweenRecords);
    }
    co_await timetable.wait(delayBeforeEmptying);
    if (replay->stale() && !written()) co_await until(written);
    replay->finishLater();
}

}  // namespace Nimbrook

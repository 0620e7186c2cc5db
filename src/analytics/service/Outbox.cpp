/*
 * Keeps events in batch files and posts them one batch at a time. `add` fills the newest batch
 * through the device's writer, while `poll` counts down the delay and posts the oldest; the reply
 * then either drops that batch or sets a longer delay. Batches join at the back and leave at the
 * front, so the front one is still the posted one when its reply comes.
 */
#include "analytics/service/Outbox.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Json.h"

namespace Nimbrook {
namespace {

constexpr int eventsPerBatch = 50;
constexpr float firstRetryDelay = 2;
constexpr float longestRetryDelay = 60;

std::string batchName(std::uint64_t number) {
    return fmt::format("{:012}.jsonl", number);
}

}  // namespace

Outbox::Outbox(std::string endpoint)
    : endpoint_(std::move(endpoint)), folder_(device().files().subfolder("outbox")) {
    for (const auto& name : folder_.list()) {
        const auto number = std::strtoull(name.c_str(), nullptr, 10);
        // Takes only names that the number gives back exactly: "000000000007.jsonl" gives 7 and
        // matches, while "notes.txt" gives 0 and does not.
        if (name != batchName(number)) continue;
        batches_.push_back({name});
        lastNumber_ = number;
    }
}

std::shared_future<bool> Outbox::add(std::string event) {
    // Also the case at the first event of a run, so a batch left by an earlier run is not added
    // to.
    if (room_ == 0) {
        batches_.push_back({batchName(++lastNumber_)});
        room_ = eventsPerBatch;
    }
    --room_;
    auto& batch = batches_.back();
    return batch.written = device().writer().post(
               [folder = folder_, name = batch.name, event = std::move(event)] {
                   return folder.appendLine(name, event);
               });
}

void Outbox::poll(float realSeconds) {
    secondsToNextPost_ -= realSeconds;
    if (posting_ || batches_.empty() || secondsToNextPost_ > 0) return;
    if (!device().isOnline()) {
        secondsToNextPost_ = firstRetryDelay;
        return;
    }
    // The batch takes no more events, and is read once all it was given is on the disk.
    if (batches_.size() == 1) room_ = 0;
    // Not valid for a batch from an earlier run, which has no write to wait for.
    const auto& written = batches_.front().written;
    if (!written.valid() || DiskWriter::isDone(written)) post();
}

std::optional<std::string> Outbox::bodyOf(const std::string& batch) const {
    auto events = Json::array();
    std::istringstream lines(folder_.read(batch).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (auto event = parseJson(line); event.is_object()) {
            events.push_back(std::move(event));
        } else {
            Log::error("a damaged line of {} is not posted", (folder_.path() / batch).string());
        }
    }
    // An unreadable file ends here too, as it reads as empty text.
    if (events.empty()) return std::nullopt;
    Json body(envelope);
    body["events"] = std::move(events);
    return printJson(body);
}

void Outbox::post() {
    const auto batch = batches_.front().name;
    auto body = bodyOf(batch);
    if (!body) {
        if (folder_.exists(batch)) folder_.setAside(batch, "no event in it can be read");
        // The delay is untouched, so the next `poll` can go on to the following batch.
        batches_.pop_front();
        return;
    }
    posting_ = true;
    device().http().send(*this,
                         {.url = endpoint_,
                          .headers = {{"Content-Type", "application/json"}},
                          .body = std::move(body),
                          .background = true},
                         [this](const HttpReply& reply) { onReply(reply); });
}

void Outbox::onReply(const HttpReply& reply) {
    posting_ = false;
    // By the status alone: the events have arrived even if the rest of the answer has not.
    if (reply.status / 100 == 2) {
        // The name is copied into the task because the batch is dropped right after.
        device().writer().post(
            [folder = folder_, name = batches_.front().name] { return folder.remove(name); });
        batches_.pop_front();
        retryDelay_ = 0;
    } else {
        // Failures in a row wait 2, 4, 8, 16, 32 and then 60 seconds.
        retryDelay_ = std::clamp(2 * retryDelay_, firstRetryDelay, longestRetryDelay);
        Log::error("the analytics endpoint did not take the events ({}): trying again in {} s",
                   reply.error, retryDelay_);
    }
    // It is 0 after a success, so waiting batches follow without a pause.
    secondsToNextPost_ = retryDelay_;
}

}  // namespace Nimbrook

/*
 * Writes each event as a line of JSON to a local journal and, when the settings name an endpoint,
 * hands the same line to an outbox for posting. Without an endpoint there is no outbox, and the
 * calls that serve it do nothing.
 */
#include "analytics/service/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include "platform/device/Device.h"
#include "platform/device/Json.h"

namespace Nimbrook {
namespace {

constexpr auto journal = "events.jsonl";
constexpr auto previousJournal = "events.1.jsonl";
constexpr std::uintmax_t largestJournal = 1 << 20;

// Parameters go in as [name, value] pairs, which keeps their order and any repeated name; an event
// without any has "params":[].
std::string lineOf(const std::string& name, const EventParameters& parameters) {
    auto pairs = Json::array();
    for (const auto& parameter : parameters) {
        std::visit(
            [&](const auto& value) {
                pairs.push_back(Json::array({parameter.name, value}));
            },
            parameter.value);
    }
    return printJson({{"name", name}, {"params", pairs}});
}

}  // namespace

AnalyticsService::AnalyticsService() {
    const auto& endpoint = device().settings().analyticsEndpoint;
    if (!endpoint.empty()) outbox_.emplace(endpoint);
}

std::shared_future<bool> AnalyticsService::logEvent(const std::string& name,
                                                    const EventParameters& parameters) {
    auto line = lineOf(name, parameters);
    auto inJournal = device().writer().post([files = device().files(), line] {
        // Measured inside the task, so lines still queued ahead are counted. The journal moves
        // aside before a line would bring it to 1048576 bytes.
        if (files.size(journal) + line.size() >= largestJournal) {
            files.rename(journal, previousJournal);
        }
        return files.appendLine(journal, line);
    });
    // With an outbox the answer is about its copy, not the journal's.
    return outbox_ ? outbox_->add(std::move(line)) : inJournal;
}

void AnalyticsService::setUserId(std::string userId) {
    if (outbox_) outbox_->envelope["userId"] = std::move(userId);
}

void AnalyticsService::setCurrentScreen(std::string screenName, std::string screenClass) {
    if (!outbox_) return;
    outbox_->envelope["screenName"] = std::move(screenName);
    outbox_->envelope["screenClass"] = std::move(screenClass);
}

void AnalyticsService::poll(float realSeconds) {
    if (outbox_) outbox_->poll(realSeconds);
}

}  // namespace Nimbrook

#include "analytics/offline/LocalDataManager.h"

#include <nlohmann/json.hpp>

#include "platform/device/Device.h"

namespace Nimbrook::LocalDataManager {
namespace {

constexpr std::size_t minimumJsonLength = 3;
constexpr auto sessionsKey = "Sessions";

std::string fileOf(const std::string& name) {
    return name + ".json";
}

// None when there is a file but it is not a queue.
std::optional<std::vector<Json>> readQueue(const std::string& name, std::string* fault = nullptr) {
    if (!device().files().exists(fileOf(name))) return std::vector<Json>();
    const auto text = device().files().read(fileOf(name));
    if (!text) return std::nullopt;
    return text->empty() ? std::vector<Json>() : FromJson(*text, fault);
}

std::string textOf(std::span<const Json> records) {
    return records.empty() ? "[]" : ToJson(records);
}

}  // namespace

std::optional<std::string> FetchJsonString(const std::string& fileName) {
    const auto text = device().files().read(fileOf(fileName));
    return text == "" ? std::nullopt : text;
}

bool ContainData(const std::optional<std::string>& jsonString) {
    return jsonString && jsonString->size() > minimumJsonLength;
}

std::optional<std::vector<Json>> FromJson(const std::string& json, std::string* fault) {
    if (fault) *fault = "it is not a list of sessions";
    auto document = parseJson(json, fault);
    if (document.is_array() && document.empty()) return std::vector<Json>();
    if (!document.contains(sessionsKey)) return std::nullopt;
    auto* records = document[sessionsKey].get_ptr<Json::array_t*>();
    if (!records || !std::ranges::all_of(*records, &Json::is_object)) return std::nullopt;
    return std::move(*records);
}

std::string ToJson(std::span<const Json> records) {
    return printJson({{sessionsKey, Json::array_t(records.begin(), records.end())}});
}

bool CreateJsonFile(const std::string& jsonString, const std::string& outputFileName) {
    return device().files().write(fileOf(outputFileName), jsonString);
}

bool ClearFileContent(const std::string& outputFileName) {
    return CreateJsonFile("[]", outputFileName);
}

bool UpdateLocalQueue(const Json& record, const std::string& outputFileName) {
    return UpdateLocalQueueAppmetric(record, outputFileName, false);
}

bool UpdateLocalQueueAppmetric(const Json& record, const std::string& outputFileName,
                               bool overwrite) {
    std::string fault = "it cannot be read";
    auto records = readQueue(outputFileName, &fault);
    if (!records) {
        if (!device().files().setAside(fileOf(outputFileName), fault)) return false;
        records.emplace();
    }
    if (overwrite && !records->empty()) records->pop_back();
    records->push_back(record);
    return CreateJsonFile(ToJson(*records), outputFileName);
}

bool removeSent(std::span<const Json> sent, const std::string& fileName) {
    const auto records = readQueue(fileName);
    if (!records) return false;
    const std::span<const Json> unsent(std::ranges::mismatch(*records, sent).in1, records->end());
    return CreateJsonFile(textOf(unsent), fileName);
}

bool sendOldest(const Json& record, const std::string& fileName,
                const std::function<bool()>& send) {
    const auto records = readQueue(fileName);
    if (!records || records->empty() || records->front() != record) return false;
    auto rest = device().files().draft(fileOf(fileName), textOf(std::span(*records).subspan(1)));
    return rest && send() && rest->commit();
}

}  // namespace Nimbrook::LocalDataManager

/*
 * Reads analytics files back into plain records that a test can compare. Sent events come from a
 * journal with one JSON object a line, queued records through LocalDataManager; both turn each
 * value into one of four kinds with the same helper. The typed getters then search those values by
 * key and kind, and throw when nothing fits.
 */
#include "support/Reported.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "analytics/offline/LocalDataManager.h"
#include "platform/device/Device.h"
#include "platform/device/Json.h"

namespace Nimbrook {
namespace {

Reported::Value valueOf(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_boolean()) return json.get<bool>();
    // Integers are asked for before falling back to double: 2 is kept as an integer and 2.0 as a
    // double, so number() throws for the first and integer() for the second.
    if (json.is_number_integer()) return json.get<std::int64_t>();
    // A null, an array or an object ends here too, and the JSON library throws.
    return json.get<double>();
}

template <class T>
T find(const Reported& reported, const std::string& key) {
    for (const auto& [name, value] : reported.values) {
        // An entry of another kind is passed over, so a later one with the same key can still
        // match.
        if (name == key && std::holds_alternative<T>(value)) return std::get<T>(value);
    }
    throw std::runtime_error(fmt::format("{} has no '{}' of that kind", reported.name, key));
}

std::string read(const std::filesystem::path& folder, const std::string& file) {
    // A missing file reads as empty text, which gives no events rather than an error.
    return (folder.empty() ? device().files() : Folder(folder)).read(file).value_or("");
}

}  // namespace

std::string Reported::keys() const {
    std::string all;
    for (const auto& entry : values) all += (all.empty() ? "" : " ") + entry.first;
    return all;
}

std::string Reported::text(const std::string& key) const {
    return find<std::string>(*this, key);
}

std::int64_t Reported::integer(const std::string& key) const {
    return find<std::int64_t>(*this, key);
}

double Reported::number(const std::string& key) const {
    return find<double>(*this, key);
}

bool Reported::boolean(const std::string& key) const {
    return find<bool>(*this, key);
}

std::vector<Reported> sentEvents(const std::string& name, std::filesystem::path folder) {
    std::vector<Reported> events;
    std::istringstream lines(read(folder, "events.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const auto json = Json::parse(line);
        Reported event{json.at("name")};
        for (const auto& pair : json.at("params")) {
            // Each parameter is a pair in an array, so keys() shows the order in which they were
            // written.
            event.values.emplace_back(pair.at(0), valueOf(pair.at(1)));
        }
        if (name.empty() || event.name == name) events.push_back(event);
    }
    return events;
}

std::vector<Reported> queuedRecords(const std::string& name, std::filesystem::path folder) {
    std::vector<Reported> records;
    const auto queued =
        LocalDataManager::unsentRecords(folder.empty() ? device().files() : Folder(folder), name);
    for (const auto& json : queued.value()) {
        auto& record = records.emplace_back(Reported{name});
        for (const auto& [key, value] : json.items())
            record.values.emplace_back(key, valueOf(value));
    }
    return records;
}

}  // namespace Nimbrook

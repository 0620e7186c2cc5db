#include "analytics/offline/QueueText.h"

#include <nlohmann/json.hpp>

#include "analytics/offline/LocalDataManager.h"
#include "platform/base/Log.h"
#include "platform/device/Folder.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

namespace Nimbrook::LocalDataManager {
namespace {

constexpr auto sessionsKey = "Sessions";
constexpr auto sentKey = "sent";
constexpr auto queueKey = "queue";
constexpr auto recordsKey = "records";
constexpr auto lastKey = "last";
constexpr auto frontKey = "front";
constexpr auto endKey = "end";
constexpr auto fromKey = "from";
constexpr auto textKey = "text";
constexpr std::uint64_t prime = 0x100000001b3;
constexpr auto tooManySent = "it counts more records sent than its queue holds";

// As deep as the full reader goes, counting the document's object and its list.
constexpr int deepestNesting = 64;
constexpr int recordDepth = 3;
// Shorter integers always fit one of the full reader's kinds of number.
constexpr std::size_t longestExactInteger = 18;
constexpr std::size_t shortPlainDecimal = 100;

class Scanner {
public:
    Scanner(std::string_view text, std::size_t at) : text_(text), at_(at) {}

    std::size_t at() const { return at_; }

    bool opening() {
        return literal("{") && literal("\"Sessions\"") && literal(":") && literal("[");
    }

    // After the list's last record, or at once for an empty list.
    bool closing() {
        if (!literal("]") || !literal("}")) return false;
        skipSpace();
        return at_ == text_.size();
    }

    // One that the full reader would take on its own.
    std::optional<RecordSpan> record() {
        skipSpace();
        comparisons_ = 0;
        const auto begin = at_;
        if (peek() != '{' || !value(recordDepth)) return std::nullopt;
        return RecordSpan{begin, at_ - begin};
    }

    bool comma() { return literal(","); }

private:
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    // After any white space.
    bool literal(std::string_view word) {
        skipSpace();
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    bool value(int depth) {
        if (depth > deepestNesting) return false;
        skipSpace();
        switch (peek()) {
            case '{':
                return members(depth);
            case '[':
                return elements(depth);
            case '"':
                return string();
            case 't':
                return literal("true");
            case 'f':
                return literal("false");
            case 'n':
                return literal("null");
            default:
                return number();
        }
    }

    bool members(int depth) {
        ++at_;
        if (literal("}")) return true;
        std::size_t members = 0;
        do {
            comparisons_ += members++;
            if (comparisons_ > mostMemberComparisons) return false;
            skipSpace();
            if (!string() || !literal(":") || !value(depth + 1)) return false;
        } while (literal(","));
        return literal("}");
    }

    bool elements(int depth) {
        ++at_;
        if (literal("]")) return true;
        do {
            if (!value(depth + 1)) return false;
        } while (literal(","));
        return literal("]");
    }

    bool digits() {
        const auto begin = at_;
        while (peek() >= '0' && peek() <= '9') ++at_;
        return at_ > begin;
    }

    bool number() {
        const auto begin = at_;
        if (!numberToken()) return false;
        // A number too large for a double is a fault to the full reader. Any doubt, such as a tiny
        // number that reads as 0, leaves the text to that reader.
        const auto token = text_.substr(begin, at_ - begin);
        if (token.size() < longestExactInteger && !fraction_ && !exponent_) return true;
        // Without an exponent, so few digits lie well inside a double's range either way.
        if (token.size() <= shortPlainDecimal && !exponent_) return true;
        double value = 0;
        const auto read = std::from_chars(token.data(), token.data() + token.size(), value);
        return read.ec == std::errc() && read.ptr == token.data() + token.size();
    }

    bool numberToken() {
        fraction_ = exponent_ = false;
        if (peek() == '-') ++at_;
        if (peek() == '0') {
            ++at_;
        } else if (!digits()) {
            return false;
        }
        if (peek() == '.' && (fraction_ = true, ++at_, !digits())) return false;
        if (peek() == 'e' || peek() == 'E') {
            exponent_ = true;
            ++at_;
            if (peek() == '+' || peek() == '-') ++at_;
            if (!digits()) return false;
        }
        return true;
    }

    bool hexDigits(int count) {
        for (int i = 0; i < count; ++i, ++at_) {
            const char c = peek();
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
                return false;
        }
        return true;
    }

    // After the backslash: a \uXXXX escape, in which half of a surrogate pair never stands alone.
    bool codePoint() {
        const auto unit = [this]() -> long {
            if (peek() != 'u') return -1;
            ++at_;
            const auto begin = at_;
            if (!hexDigits(4)) return -1;
            return std::stol(std::string(text_.substr(begin, 4)), nullptr, 16);
        };
        const long first = unit();
        if (first < 0 || (first >= 0xdc00 && first <= 0xdfff)) return false;
        if (first < 0xd800 || first > 0xdbff) return true;
        if (peek() != '\\') return false;
        ++at_;
        const long second = unit();
        return second >= 0xdc00 && second <= 0xdfff;
    }

    // Of valid UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
    bool character() {
        const auto lead = static_cast<std::uint8_t>(peek());
        int more = 0;
        std::uint8_t low = 0x80, high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            more = 1;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            more = 2;
            if (lead == 0xe0) low = 0xa0;
            if (lead == 0xed) high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            more = 3;
            if (lead == 0xf0) low = 0x90;
            if (lead == 0xf4) high = 0x8f;
        } else {
            return false;
        }
        ++at_;
        for (int i = 0; i < more; ++i, ++at_, low = 0x80, high = 0xbf) {
            const auto next = static_cast<std::uint8_t>(peek());
            if (at_ >= text_.size() || next < low || next > high) return false;
        }
        return true;
    }

    bool string() {
        if (peek() != '"') return false;
        ++at_;
        while (at_ < text_.size()) {
            plainCharacters();
            if (at_ == text_.size()) break;
            const auto c = static_cast<std::uint8_t>(text_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                ++at_;
                const char escaped = peek();
                if (escaped == 'u') {
                    if (!codePoint()) return false;
                } else if (std::string_view("\"\\/bfnrt").find(escaped) != std::string_view::npos &&
                           escaped != '\0') {
                    ++at_;
                } else {
                    return false;
                }
            } else if (c < 0x80) {
                ++at_;
            } else if (!character()) {
                return false;
            }
        }
        return false;
    }

    // Past the characters of a string that need no second look. Most of a queue is these, and the
    // place is kept apart from `at_`, which any character read might otherwise change.
    void plainCharacters() {
        const char* const data = text_.data();
        auto at = at_;
        for (const auto end = text_.size(); at < end && plain[static_cast<std::uint8_t>(data[at])];)
            ++at;
        at_ = at;
    }

    static constexpr auto plain = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
        return plain;
    }();

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t comparisons_ = 0;
    // Of the last number read.
    bool fraction_ = false;
    bool exponent_ = false;
};

}  // namespace

std::optional<RecordSpan> RecordCursor::next(std::string_view text) {
    Scanner scanner(text, at);
    const auto stop = [&](State state) -> std::optional<RecordSpan> {
        at = scanner.at();
        this->state = state;
        return std::nullopt;
    };
    if (state == State::start) {
        if (!scanner.opening()) return stop(State::failed);
        auto empty = scanner;
        if (empty.closing()) {
            scanner = empty;
            return stop(State::ended);
        }
    } else if (state == State::more) {
        if (!scanner.comma()) return stop(scanner.closing() ? State::ended : State::failed);
    } else if (state != State::record) {
        return std::nullopt;
    }
    const auto record = scanner.record();
    if (!record) return stop(State::failed);
    at = scanner.at();
    state = State::more;
    return record;
}

std::optional<std::vector<RecordSpan>> recordsIn(std::string_view text) {
    RecordCursor cursor;
    std::vector<RecordSpan> spans;
    while (const auto span = cursor.next(text)) spans.push_back(*span);
    if (!cursor.ended()) return std::nullopt;
    return spans;
}

std::string queueText(std::string_view text, std::span<const RecordSpan> records,
                      std::string_view more) {
    if (records.empty() && more.empty()) return "[]";
    std::string queue = R"({"Sessions":[)";
    // A long queue is copied once, not grown record by record.
    queue.reserve(text.size() + more.size() + queue.size() + 3);
    for (const auto& record : records) {
        if (&record != records.data()) queue += ',';
        queue += text.substr(record.begin, record.length);
    }
    if (!more.empty()) {
        if (!records.empty()) queue += ',';
        queue += more;
    }
    return queue + "]}";
}

std::string queueFile(const std::string& name) {
    return name + ".json";
}

std::string noteFile(const std::string& name) {
    return name + ".sent";
}

// Of a queue's text, so that a note is void once the queue is rewritten: 64-bit FNV-1a over
// little-endian words of 8 bytes, the last padded with zeros, then over the length.
Fingerprint& Fingerprint::add(std::string_view bytes) {
    constexpr auto wordSize = sizeof(std::uint64_t);
    length_ += bytes.size();
    while (!bytes.empty() && pendingBytes_ != 0) {
        pending_ |= std::uint64_t(static_cast<unsigned char>(bytes.front())) << (8 * pendingBytes_);
        bytes.remove_prefix(1);
        if (++pendingBytes_ == wordSize) {
            hash_ = (hash_ ^ pending_) * prime;
            pending_ = 0;
            pendingBytes_ = 0;
        }
    }
    // A long queue's whole words at once: this runs over every queue that is read.
    for (; bytes.size() >= wordSize; bytes.remove_prefix(wordSize)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data(), sizeof word);
        if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
        hash_ = (hash_ ^ word) * prime;
    }
    for (const char byte : bytes) {
        pending_ |= std::uint64_t(static_cast<unsigned char>(byte)) << (8 * pendingBytes_++);
    }
    return *this;
}

std::string Fingerprint::value() const {
    auto hash = hash_;
    if (pendingBytes_ != 0) hash = (hash ^ pending_) * prime;
    hash = (hash ^ length_) * prime;
    return fmt::format("{:016x}", hash);
}

std::string fingerprintOf(std::string_view text) {
    return Fingerprint().add(text).value();
}

bool endsAfter(std::string_view text, const RecordSpan& last) {
    return text.ends_with("]}") && last.begin + last.length == text.size() - 2;
}

std::optional<QueueLayout> layoutOf(std::string_view text, std::span<const RecordSpan> records) {
    if (records.empty() || !endsAfter(text, records.back())) return std::nullopt;
    return QueueLayout{records.size(), records.back().begin};
}

std::string noteText(const QueueNote& note) {
    Json json{{sentKey, note.sent}, {queueKey, note.queue}};
    if (note.layout) {
        json[recordsKey] = note.layout->records;
        json[lastKey] = note.layout->last;
    }
    if (note.end) {
        json[endKey] = {{fromKey, note.end->from},
                        {textKey, note.end->text},
                        {frontKey, note.end->front},
                        {recordsKey, note.end->layout.records},
                        {lastKey, note.end->layout.last}};
    }
    return printJson(json);
}

namespace {

std::optional<std::size_t> countIn(const Json& json, const char* key) {
    const auto count = json.contains(key) ? integerOf(json[key]) : std::nullopt;
    if (!count || *count < 0) return std::nullopt;
    return static_cast<std::size_t>(*count);
}

const std::string* textIn(const Json& json, const char* key) {
    return json.contains(key) ? json[key].get_ptr<const Json::string_t*>() : nullptr;
}

std::optional<QueueLayout> layoutIn(const Json& json) {
    const auto records = countIn(json, recordsKey);
    const auto last = countIn(json, lastKey);
    if (!records || *records == 0 || !last) return std::nullopt;
    return QueueLayout{*records, *last};
}

std::optional<QueueEnd> endIn(const Json& note) {
    if (!note.contains(endKey) || !note[endKey].is_object()) return std::nullopt;
    const auto& end = note[endKey];
    const auto from = countIn(end, fromKey);
    const auto* text = textIn(end, textKey);
    const auto* front = textIn(end, frontKey);
    const auto layout = layoutIn(end);
    if (!from || !text || !front || !layout) return std::nullopt;
    return QueueEnd{*from, *text, *front, *layout};
}

// Whether the write puts one record after the front, or after a comma that follows it, and ends
// the queue there.
bool onlyTheLastRecord(const QueueEnd& end) {
    const bool replacing = end.layout.last == end.from;
    const bool adding = end.layout.last == end.from + 1 && end.text.starts_with(',');
    return end.from >= std::string_view(R"({"Sessions":[)").size() && (replacing || adding) &&
           fits({end.layout.records, end.layout.last - end.from}, end.text);
}

// Whether the write is one of the end of a queue of this layout and size: it adds a record after
// the last, or takes the last one's place.
bool isEndOf(const QueueEnd& end, const std::optional<QueueLayout>& layout, std::size_t size) {
    if (!layout) return false;
    const bool replacing = end.layout.last == end.from;
    return replacing ? end.from == layout->last && end.layout.records == layout->records
                     : end.from + 2 == size && end.layout.records == layout->records + 1;
}

}  // namespace

std::optional<QueueNote> readNote(const Folder& folder, const std::string& name) {
    const auto text = folder.read(noteFile(name));
    if (!text) return std::nullopt;
    const auto json = parseJson(*text);
    const auto sent = json.is_object() ? countIn(json, sentKey) : std::nullopt;
    const auto* queue = json.is_object() ? textIn(json, queueKey) : nullptr;
    if (!sent || !queue) {
        folder.setAside(noteFile(name), "it is not a note of records sent");
        return std::nullopt;
    }
    QueueNote note{*sent, *queue, layoutIn(json), endIn(json)};
    if ((note.layout && note.layout->records < note.sent) ||
        (note.end && note.end->layout.records < note.sent)) {
        folder.setAside(noteFile(name), tooManySent);
        return std::nullopt;
    }
    return note;
}

bool holds(const Folder& folder, const std::string& name, QueueNote& note, std::size_t records) {
    if (note.sent <= records) return true;
    folder.setAside(noteFile(name), tooManySent);
    note.sent = 0;
    return false;
}

bool fits(const QueueLayout& layout, std::string_view text) {
    if (layout.last >= text.size()) return false;
    RecordCursor cursor{.state = RecordCursor::State::record, .at = layout.last};
    const auto last = cursor.next(text);
    return last && last->begin == layout.last && endsAfter(text, *last);
}

QueueState settle(const Folder& folder, const std::string& name, std::string text) {
    QueueState state{std::move(text), {}};
    state.note.queue = fingerprintOf(state.text);
    const auto noted = readNote(folder, name);
    if (!noted) return state;
    // The count is of this very text, whatever becomes of a noted end.
    const bool unchanged = noted->queue == state.note.queue;
    if (unchanged) {
        state.note.sent = noted->sent;
        if (noted->layout && fits(*noted->layout, state.text)) state.note.layout = noted->layout;
    }
    if (!noted->end) return state;
    // A noted write of the end is done again wherever it could have been cut, from before its
    // first byte (the text is the one the note was written for) to after its last: the front is as
    // it was, and a cut write leaves no more after it than the noted end. Any other end is set
    // aside; a note that is then of another text is void, as the queue was rewritten since.
    const auto& end = *noted->end;
    const auto size = state.text.size();
    if (end.from > size || !onlyTheLastRecord(end) ||
        !(unchanged ? isEndOf(end, state.note.layout, size) : size - end.from <= end.text.size()) ||
        fingerprintOf(std::string_view(state.text).substr(0, end.from)) != end.front) {
        if (unchanged) folder.write(noteFile(name), noteText(state.note));
        return state;
    }
    // The records noted as sent are all in the front.
    state.note.sent = noted->sent;
    const auto was = std::string_view(state.text).substr(end.from);
    if (was != end.text) {
        // Left noted for the next reader to do again.
        if (!folder.replaceEnd(queueFile(name), end.from, was, end.text)) return state;
        Log::info("the queue {} was given again the end that a cut write left out", name);
    }
    state.text.replace(end.from, std::string::npos, end.text);
    state.note = {noted->sent, fingerprintOf(state.text), end.layout, std::nullopt};
    folder.write(noteFile(name), noteText(state.note));
    return state;
}

// A missing or empty file is an empty queue.
std::optional<std::vector<Json>> recordsOf(std::string_view text, std::string* fault) {
    if (text.empty()) return std::vector<Json>();
    return FromJson(std::string(text), fault);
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

std::optional<std::vector<Json>> unsentRecords(const Folder& folder, const std::string& fileName,
                                               std::string* fault) {
    if (!folder.exists(queueFile(fileName))) return std::vector<Json>();
    auto text = folder.read(queueFile(fileName));
    if (!text) return std::nullopt;
    const auto state = settle(folder, fileName, std::move(*text));
    auto records = recordsOf(state.text, fault);
    if (!records) return std::nullopt;
    auto note = state.note;
    holds(folder, fileName, note, records->size());
    records->erase(records->begin(), records->begin() + static_cast<std::ptrdiff_t>(note.sent));
    return records;
}

}  // namespace Nimbrook::LocalDataManager

/*
 * Exercises the queues of analytics records kept on the disk until they can be sent. A queue is a
 * JSON text with its records under Sessions, and beside it lies a note with the count of records
 * already sent from its front and, during a write, the end being written. Updates append to the
 * queue or overwrite its last record, a replay sends from the front and moves the count on, and
 * finishing takes the sent records out. Many tests put a queue and a note in place by hand, as a
 * cut write would leave them, then check that no record is lost or sent twice.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "analytics/offline/LocalDataManager.h"
#include "analytics/offline/QueueText.h"
#include "analytics/offline/ReplayTable.h"
#include "platform/device/Device.h"
#include "support/FullDisk.h"
#include "support/LogLines.h"
#include "support/TemporaryFolder.h"

namespace Nimbrook {
namespace {

using namespace testing;
using namespace LocalDataManager;

// The update calls name no folder and work in that of the running device, so the device is built
// after the folder and destroyed before it.
struct OfflineQueue : Test {
    TemporaryFolder folder;
    LogLines log;
    Device running{{.dataFolder = folder.path(), .simulated = true}};
};

TEST_F(OfflineQueue, AppendsOverwritesAndKeepsWhatIsQueuedWhileAReplaySends) {
    folder.write("A game.json", "[]");
    // The last argument asks to overwrite the last record; with an empty queue there is none, so
    // the record is added. Its keys keep their order, and 0.1 + 0.2 is printed with all the digits
    // needed to read it back.
    UpdateLocalQueueAppmetric({{"z", 0.1 + 0.2}, {"a", ""}}, "A game", true);
    UpdateLocalQueue({{"n", 2}}, "A game");
    // Takes the place of the record with n 2, so the queue still has two records.
    UpdateLocalQueueAppmetric({{"n", 3}}, "A game", true);
    EXPECT_EQ(folder.read("A game.json"),
              R"({"Sessions":[{"z":0.30000000000000004,"a":""},{"n":3}]})");

    auto replay = Replay::of("A game", folder.read("A game.json")).value();
    const auto taken = [] { return true; };
    EXPECT_TRUE(replay.sendNext(taken));
    // Goes to the file while the replay keeps to the text it was given, so its next record is
    // still n 3.
    UpdateLocalQueue({{"n", 4}}, "A game");
    ASSERT_TRUE(replay.next());
    EXPECT_EQ(*replay.next(), Json({{"n", 3}}));
    EXPECT_TRUE(replay.sendNext(taken));
    EXPECT_FALSE(replay.next()) << "only what the queue held when it was read";
    // The last record not sent is the one overwritten, never one that went.
    UpdateLocalQueueAppmetric({{"n", 5}}, "A game", true);
    // By now the file holds three records, of which two were sent; finishing removes those two and
    // leaves n 5. The note stays as long as the queue is not empty.
    EXPECT_TRUE(replay.finish());
    EXPECT_EQ(folder.read("A game.json"), R"({"Sessions":[{"n":5}]})");
    EXPECT_THAT(Folder(folder.path()).list(),
                ElementsAre("A game.json", "A game.sent", "device-id", "lock"));
    EXPECT_THAT(log.all(), IsEmpty());
}

TEST_F(OfflineQueue, NotesARecordAsSentOnlyOnceItWentAndTheNextStartGoesOnAfterIt) {
    UpdateLocalQueue({{"n", 1}}, "Game");
    UpdateLocalQueue({{"n", 2}}, "Game");
    UpdateLocalQueue({{"n", 3}}, "Game");
    const auto queue = folder.read("Game.json");
    int sends = 0;
    // Both count the call, then give the answer after the comma, so the sends counted are
    // attempts, refused ones included.
    const auto refused = [&] { return ++sends, false; };
    const auto taken = [&] { return ++sends, true; };
    {
        auto replay = Replay::of("Game", queue).value();
        EXPECT_FALSE(replay.sendNext(refused));
        {
            const FullDisk full;
            // With no room for the note the sender is not even called: the count stays at the one
            // refused attempt. The replay remains usable and sends the same record once there is
            // room.
            EXPECT_FALSE(replay.sendNext(taken));
        }
        EXPECT_EQ(sends, 1);
        EXPECT_TRUE(replay.sendNext(taken));
        EXPECT_EQ(folder.read("Game.json"), queue) << "the queue is not rewritten for each record";
    }
    // As after a power cut: the next start begins where the last one stopped.
    auto replay = Replay::of("Game", folder.read("Game.json")).value();
    EXPECT_EQ(*replay.next(), Json({{"n", 2}}));
    EXPECT_THAT(unsentRecords(Folder(folder.path()), "Game").value(),
                ElementsAre(Json({{"n", 2}}), Json({{"n", 3}})));
    EXPECT_TRUE(replay.sendNext(taken));
    EXPECT_TRUE(replay.sendNext(taken));
    EXPECT_FALSE(replay.sendNext(taken));
    // One refused, one taken before the new start and two after it; the call that found no record
    // left adds nothing.
    EXPECT_EQ(sends, 4);
    EXPECT_TRUE(replay.finish());
    EXPECT_EQ(folder.read("Game.json"), "[]");
    EXPECT_THAT(Folder(folder.path()).list(), ElementsAre("Game.json", "device-id", "lock"));
}

TEST_F(OfflineQueue, ANoteOfRecordsSentCountsOnlyForTheQueueItWasWrittenFor) {
    // The records are equal, so the queue below, with one digit changed, has the same length and
    // differs in its text alone.
    const std::string queue = R"({"Sessions":[{"n":1},{"n":1}]})";
    folder.write("Game.json", queue);
    auto replay = Replay::of("Game", queue).value();
    EXPECT_TRUE(replay.sendNext([] { return true; }));
    // A queue put in place by a write that was cut before it could remove the note.
    const auto note = folder.read("Game.sent");
    folder.write("Game.json", R"({"Sessions":[{"n":1},{"n":2}]})");
    EXPECT_EQ(unsentRecords(Folder(folder.path()), "Game").value().size(), 2u);
    // With its own text back the note counts again: reading the other queue left it in place.
    folder.write("Game.json", queue);
    EXPECT_EQ(unsentRecords(Folder(folder.path()), "Game").value().size(), 1u);

    // An empty file, missing members, a negative count, a count beyond any integer and a cut text:
    // each is moved away with one line in the log, and the queue is read as if nothing had been
    // sent.
    for (const std::string damaged :
         {"", "{}", R"({"sent":-1,"queue":"0"})", R"({"sent":1e99,"queue":"0"})", "[1"}) {
        folder.write("Game.sent", damaged);
        EXPECT_EQ(unsentRecords(Folder(folder.path()), "Game").value().size(), 2u) << damaged;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "Game.sent")) << damaged;
    }
    EXPECT_EQ(log.all().size(), 5u);
    // An append keeps the count.
    folder.write("Game.sent", note);
    // The note was made for two records, one of them sent. After the append it has to fit the
    // longer text, so n 1 and n 3 remain.
    UpdateLocalQueue({{"n", 3}}, "Game");
    EXPECT_EQ(folder.read("Game.json"), R"({"Sessions":[{"n":1},{"n":1},{"n":3}]})");
    EXPECT_THAT(unsentRecords(Folder(folder.path()), "Game").value(),
                ElementsAre(Json({{"n", 1}}), Json({{"n", 3}})));
}

// Each record brings its comma, and the last comma is turned into the closing bracket, so at least
// one record is needed. For 2 the text is {"Sessions":[{"n":0},{"n":1}]}.
std::string queueOf(int records) {
    std::string queue = R"({"Sessions":[)";
    for (int n = 0; n < records; ++n) queue += fmt::format(R"({{"n":{}}},)", n);
    queue.back() = ']';
    return queue + "}";
}

// Tells a write in place from a replacement: a new file renamed over the old one has another
// inode. Gives 0 where the file cannot be examined.
ino_t inodeOf(const std::filesystem::path& file) {
    struct stat facts {};
    return ::stat(file.c_str(), &facts) == 0 ? facts.st_ino : 0;
}

TEST_F(OfflineQueue, AnAppendToALongQueueWritesOnlyItsEnd) {
    const auto queue = queueOf(20'000);
    const auto file = folder.write("Game.json", queue);
    const auto inode = inodeOf(file);
    EXPECT_TRUE(UpdateLocalQueue({{"n", "a"}}, "Game"));
    // Overwrites a, as the next call overwrites b, so of the four writes only c and d are left
    // after the 20,000 records.
    EXPECT_TRUE(UpdateLocalQueueAppmetric({{"n", "b"}}, "Game", true));
    EXPECT_TRUE(UpdateLocalQueueAppmetric({{"n", "c"}}, "Game", true));
    EXPECT_TRUE(UpdateLocalQueue({{"n", "d"}}, "Game"));
    EXPECT_EQ(inodeOf(file), inode) << "the queue was rewritten whole";
    EXPECT_EQ(folder.read("Game.json"),
              queue.substr(0, queue.size() - 2) + R"(,{"n":"c"},{"n":"d"}]})");
    const auto unsent = unsentRecords(Folder(folder.path()), "Game").value();
    ASSERT_EQ(unsent.size(), 20'002u);
    EXPECT_EQ(unsent.back(), Json({{"n", "d"}}));
    EXPECT_THAT(log.all(), IsEmpty());
}

// A power cut or a kill while a queue's end is written leaves on the disk any part of the new end,
// none included, in any order; the next reader writes it again, and loses nothing queued before it,
// nor the count of those sent.
TEST_F(OfflineQueue, AnEndThatAPowerCutLeftPartWrittenIsWrittenAgainByTheNextReader) {
    const auto queue = queueOf(300);
    const std::string last = R"({"n":299}]})";
    for (const bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite ? "an overwrite" : "an append");
        folder.write("Game.json", queue);
        std::filesystem::remove(folder.path() / "Game.sent");
        // One record is sent first, so each repair below also has to keep a count of one.
        ASSERT_TRUE(Replay::of("Game", queue)->sendNext([] { return true; }));
        {
            // The note of the write is made; the end is not.
            const FullDisk full(1000);
            EXPECT_FALSE(UpdateLocalQueueAppmetric({{"n", "new"}}, "Game", overwrite));
        }
        ASSERT_EQ(folder.read("Game.json"), queue);
        const auto note = folder.read("Game.sent");
        // An append begins at the closing bracket, two characters before the end; an overwrite
        // begins where the last record does, 11 characters before it.
        const auto from = overwrite ? queue.size() - last.size() : queue.size() - 2;
        const std::string end = overwrite ? R"({"n":"new"}]})" : R"(,{"n":"new"}]})";
        const auto written = queue.substr(0, from) + end;
        const auto was = queue.substr(from);

        std::vector<std::string> cuts;
        // Lays the first characters of the new end over the old text, from none to all. For the
        // append, whose end has 14 characters, that makes 15 texts; while fewer than two are
        // written, the rest of the old bracket and brace still shows.
        for (std::size_t part = 0; part <= end.size(); ++part) {
            cuts.push_back(queue.substr(0, from) + end.substr(0, part) +
                           (part < was.size() ? was.substr(part) : ""));
        }
        auto scrambled = written;
        // Five zero bytes inside the new end stand for a part that did not reach the disk although
        // later bytes did.
        std::fill_n(scrambled.begin() + static_cast<std::ptrdiff_t>(from) + 2, 5, '\0');
        cuts.push_back(scrambled);
        // Here the file itself is too short by three bytes.
        cuts.push_back(written.substr(0, written.size() - 3));
        for (const auto& cut : cuts) {
            folder.write("Game.json", cut);
            // Put back for each cut, since the reading below drops the end from the note once it
            // is written again.
            folder.write("Game.sent", note);
            const auto unsent = unsentRecords(Folder(folder.path()), "Game").value();
            // Also where the cut came before the first byte of the end.
            EXPECT_EQ(folder.read("Game.json"), written) << cut.substr(from);
            // The overwrite leaves 300 records and the append makes 301; the one already sent is
            // taken off both.
            EXPECT_EQ(unsent.size(), overwrite ? 299u : 300u) << cut.substr(from);
            EXPECT_EQ(unsent.front(), Json({{"n", 1}}));
            EXPECT_EQ(unsent.back(), Json({{"n", "new"}}));
            EXPECT_EQ(folder.read("Game.sent").find("end"), std::string::npos);
        }
        // The end written again is known to the next write, which writes only its own end.
        const auto inode = inodeOf(folder.path() / "Game.json");
        EXPECT_TRUE(UpdateLocalQueue({{"n", "after"}}, "Game"));
        EXPECT_EQ(inodeOf(folder.path() / "Game.json"), inode);
        EXPECT_EQ(folder.read("Game.json"),
                  written.substr(0, written.size() - 2) + R"(,{"n":"after"}]})");
    }
}

// Whether the file may be changed or replaced at all; false where the system cannot say so.
bool makeImmutable(const std::filesystem::path& file, bool immutable) {
    const int descriptor = ::open(file.c_str(), O_RDONLY);
    int flags = 0;
    // The flags are read before they are changed, and set only if that reading succeeded, so the
    // file's other flags are kept.
    bool done = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    if (descriptor >= 0) ::close(descriptor);
    return done;
}

// A record is sent only where its note can then be written: while it cannot, no start sends
// anything from the queue, and once it can, each record goes once.
TEST_F(OfflineQueue, NothingIsSentWhileItsNoteCannotBeWritten) {
    const auto queue = queueOf(3);
    folder.write("Game.json", queue);
    // A valid note that counts nothing as sent, so whatever holds the replay back is the file, not
    // its content.
    const auto note = folder.write("Game.sent", noteText({0, fingerprintOf(queue)}));
    // Setting this flag takes a privilege and a file system that supports it; without both the
    // test has nothing to show.
    if (!makeImmutable(note, true)) GTEST_SKIP() << "files cannot be made immutable here";
    int sends = 0;
    const auto taken = [&] { return ++sends, true; };
    for (int start = 0; start < 4; ++start) {
        auto replay = Replay::of("Game", folder.read("Game.json")).value();
        EXPECT_FALSE(replay.sendNext(taken));
    }
    // Lifted before the checks, since an immutable file can be neither rewritten nor deleted.
    makeImmutable(note, false);
    EXPECT_EQ(sends, 0);
    EXPECT_THAT(log.all(), Contains(HasSubstr("its note of the records sent cannot be written")));
    auto replay = Replay::of("Game", folder.read("Game.json")).value();
    while (replay.sendNext(taken)) {
    }
    EXPECT_EQ(sends, 3);
    EXPECT_TRUE(replay.finish());
    EXPECT_EQ(folder.read("Game.json"), "[]");
}

// A note that cannot be true of its queue is not believed: the queue is read as it stands, and
// sends every record it holds.
TEST_F(OfflineQueue, ANoteIsBelievedOnlyWhereItCanBeTrue) {
    const auto queue = queueOf(300);
    const auto fingerprint = fingerprintOf(queue);
    // Where the 101st record begins, less its comma: a write that began there was not cut, as
    // 199 records lie after it.
    const auto from = queue.find(R"({"n":100})") - 1;
    const std::string end = R"(,{"n":"new"}]})";
    const QueueNote farBack{
        0, "0", std::nullopt,
        QueueEnd{from, end, fingerprintOf(queue.substr(0, from)), {101, from + 1}}};
    const auto last = queue.rfind(R"({"n":)");
    // Of this very text, with an end that no write of it leaves: the end is set aside, the count
    // kept.
    auto ownText = farBack;
    ownText.sent = 5;
    // Now the fingerprint fits the queue, so the count of 5 holds and 295 of the 300 records
    // remain, while the end is still ignored.
    ownText.queue = fingerprint;
    const struct {
        const char* what;
        std::string note;
        bool setAside;
        std::size_t unsent;
    } cases[] = {
        {"an end that no cut write leaves", noteText(farBack), false, 300},
        {"such an end, noted for this text", noteText(ownText), false, 295},
        {"more sent than the queue holds", noteText({301, fingerprint}), true, 300},
        {"more sent than it says the queue holds", noteText({300, fingerprint, {{200, last}}}),
         true, 300},
    };
    for (const auto& [what, note, setAside, unsent] : cases) {
        SCOPED_TRACE(what);
        folder.write("Game.json", queue);
        folder.write("Game.sent", note);
        EXPECT_EQ(unsentRecords(Folder(folder.path()), "Game").value().size(), unsent);
        EXPECT_EQ(folder.read("Game.json"), queue);
        EXPECT_EQ(std::filesystem::exists(folder.path() / "Game.sent.unreadable-1"), setAside);
        // Nor does a replay or an append believe it.
        folder.write("Game.sent", note);
        int sent = 0;
        auto replay = Replay::of("Game", queue).value();
        while (replay.sendNext([&] { return ++sent, true; })) {
        }
        EXPECT_EQ(sent, static_cast<int>(unsent));
        // The replay above has sent the records and moved the note on, so both files are put back
        // before the append is tried.
        folder.write("Game.json", queue);
        folder.write("Game.sent", note);
        EXPECT_TRUE(UpdateLocalQueue({{"n", "after"}}, "Game"));
        EXPECT_EQ(unsentRecords(Folder(folder.path()), "Game").value().size(), unsent + 1);
        std::filesystem::remove(folder.path() / "Game.sent");
        for (const auto& file : Folder(folder.path()).list()) {
            // Removed so that the number of a file set aside starts at 1 again in the next case.
            if (file.find("unreadable") != std::string::npos) Folder(folder.path()).remove(file);
        }
    }
    EXPECT_THAT(log.all(), Each(HasSubstr("counts more records sent than its queue holds")));
}

// Appends never take a queue past what can be read: at the limit its oldest records make room,
// each named in the log, and all the others are sent.
TEST_F(OfflineQueue, AppendsKeepAQueueWithinWhatCanBeReadAgain) {
    const std::string padding(1000, 'x');
    const auto recordOf = [&](int n) { return Json({{"n", n}, {"pad", padding}}); };
    std::string queue = R"({"Sessions":[)";
    int records = 0;
    // Stops when less than twice the length of the first record is free, so the eight appends that
    // follow are sure to reach the limit.
    for (const auto next = printJson(recordOf(0));
         queue.size() + 2 * next.size() < Folder::largestFile; ++records) {
        queue += printJson(recordOf(records)) + ",";
    }
    queue.back() = ']';
    folder.write("Game.json", queue + "}");
    constexpr int appended = 8;
    for (int n = records; n < records + appended; ++n) {
        EXPECT_TRUE(UpdateLocalQueue(recordOf(n), "Game"));
        ASSERT_LE(std::filesystem::file_size(folder.path() / "Game.json"), Folder::largestFile);
    }
    // One line is logged for each record left out, so the lines give their number.
    const auto leftOut = std::ranges::count_if(
        log.all(), [](const auto& line) { return line.find("is left out") != line.npos; });
    EXPECT_GT(leftOut, 0) << "the queue never reached its limit";
    const auto kept = folder.read("Game.json");
    const auto spans = recordsIn(kept).value();
    const auto record = [&](const RecordSpan& span) {
        return Json::parse(kept.substr(span.begin, span.length));
    };
    EXPECT_EQ(spans.size() + leftOut, records + appended) << "each is kept or named as left out";
    // Records are numbered from 0, so if 7 were left out the first one kept has to be number 7:
    // the oldest went, without a gap.
    EXPECT_EQ(record(spans.front()), recordOf(static_cast<int>(leftOut)));
    EXPECT_EQ(record(spans.back()), recordOf(records + appended - 1));
    EXPECT_EQ(*Replay::of("Game", kept)->next(), recordOf(static_cast<int>(leftOut)));
}

// A long queue is checked only as far as its replay has gone, so a fault further on shows late:
// what the full reader can read is still sent whole, and a queue cut short sends its front, keeps
// its text and sends none of it again.
TEST_F(OfflineQueue, AReplayReadsOnlyAsFarAsItSendsAndStopsAtAFaultFurtherOn) {
    // A number too small for a double and another member after the list still make a whole queue.
    // Text after the closing brace shows only once all four records went, and a cut in the third
    // record stops the replay after two.
    const struct {
        std::string text;
        int sends;
        bool whole;
    } cases[] = {
        {R"({"Sessions":[{"n":1},{"n":2},{"n":1e-400},{"n":4}]})", 4, true},
        {R"({"Sessions":[{"n":1},{"n":2},{"n":3},{"n":4}], "Other": 1})", 4, true},
        {R"({"Sessions":[{"n":1},{"n":2},{"n":3},{"n":4}]}, "Other": 1})", 4, false},
        {R"({"Sessions":[{"n":1},{"n":2},{"userId":"cut sh)", 2, false},
    };
    for (const auto& [text, sends, whole] : cases) {
        folder.write("Game.json", text);
        std::filesystem::remove(folder.path() / "Game.sent");
        auto replay = Replay::of("Game", text).value();
        int sent = 0;
        const auto taken = [&] { return ++sent, true; };
        while (replay.sendNext(taken)) {
        }
        EXPECT_EQ(sent, sends) << text;
        EXPECT_EQ(replay.finish(), whole) << text;
        // A queue sent whole has been emptied, while one that stopped keeps its text as it was.
        EXPECT_EQ(folder.read("Game.json") == text, !whole) << text;
        // The next start: a queue that was sent whole is empty, one cut short is not sent again.
        if (auto again = Replay::of("Game", folder.read("Game.json"))) {
            EXPECT_FALSE(again->sendNext(taken)) << text;
        }
        EXPECT_EQ(sent, sends) << text;
    }
    EXPECT_EQ(log.all().size(), 2u) << "each queue that stops says why";
}

TEST_F(OfflineQueue, AnAppendKeepsTheQueuedRecordsAsTheyAreWritten) {
    // The spaces around the records go, but each record is copied as text: 1.50 keeps its zero and
    // the escape is not turned into its letter.
    folder.write("Game.json", "{ \"Sessions\" : [ {\"a\": 1.50}, {\"b\":\"\\u00e9\"} ] }");
    EXPECT_TRUE(UpdateLocalQueue({{"n", 3}}, "Game"));
    EXPECT_EQ(folder.read("Game.json"), R"({"Sessions":[{"a": 1.50},{"b":"\u00e9"},{"n":3}]})");
    EXPECT_TRUE(UpdateLocalQueueAppmetric({{"n", 4}}, "Game", true));
    EXPECT_EQ(folder.read("Game.json"), R"({"Sessions":[{"a": 1.50},{"b":"\u00e9"},{"n":4}]})");
}

TEST_F(OfflineQueue, AnUnreadableFileIsSetAsideAndCostsNoLaterSession) {
    std::string wide = R"({"Sessions":[{)";
    // One record with 200,000 members, and one more when the text is closed below.
    for (int i = 0; i < 200'000; ++i) wide += fmt::format(R"("{}":0,)", i);
    const std::vector<std::string> texts{
        R"({"Sessions":[{"userId":"cut sh)",
        std::string("\0\xff\xfe binary", 10),
        "{}",
        R"("Sessions")",
        R"({"Sessions":{"a":{}}})",
        R"({"Sessions":[{},1]})",
        R"({"Sessions":[{"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}]}",
        wide + R"("a":0}]})",
    };
    int number = 0;
    for (const auto& text : texts) {
        folder.write("Game.json", text);
        EXPECT_TRUE(UpdateLocalQueue({{"n", 1}}, "Game"));
        EXPECT_TRUE(folder.read("Game.json") == R"({"Sessions":[{"n":1}]})") << number;
        // Each file set aside takes the next free number, so the earlier ones are not replaced and
        // the text can still be found whole.
        EXPECT_TRUE(folder.read(fmt::format("Game.json.unreadable-{}", ++number)) == text);
    }
}

TEST(ReplayTable, ReadsEachKeyFromItsMemberAndWrongKindsAsNothing) {
    using Value = decltype(EventParameter::value);
    // Members with similar names hold different numbers, so a result shows which one was read:
    // isDemoCompleted is 1 for Salad_Game, from demoCompleted, but 2 for Sort_Japan.
    const auto record = Json::parse(R"({"category": "c", "demoCompleted": 1, "isDemoCompleted": 2,
        "gametype": "g", "IsStarted": 3, "isStarted": 4, "timeStamp": 5, "timestamp": 6,
        "offlineSession": false, "userId": 7, "homeButton": "x", "gameExit": 1e30})");
    // A number for userId gives an empty text, a text for homeButton gives 0, and so does 1e30,
    // which no int can hold. Members that the record lacks give zero as well, and offlineSession
    // comes out as "true" although the record says false.
    const std::vector<std::tuple<std::string, std::string, Value>> cases{
        {"Salad_Game", "Category", "c"},     {"Salad_Game", "isDemoCompleted", 1},
        {"Salad_Game", "timestamp", 6.0},    {"Salad_Game", "offlineSession", "true"},
        {"Salad_Game", "userId", ""},        {"Salad_Game", "homeButton", 0},
        {"Salad_Game", "gameExit", 0},       {"Sort_Japan", "isDemoCompleted", 2},
        {"Sort_Japan", "gameType", "g"},     {"Matching_Drawing", "isStarted", 3},
        {"Job_Outfit_Game", "IsStarted", 3}, {"Drawing_Wall", "timestamp", 5.0},
        {"Basketball_Game", "isNext", 0},    {"Songs_Section", "lengthWatched", 0.0},
    };
    for (const auto& [name, key, value] : cases) {
        const auto file = std::ranges::find(replayTable(), name, &ReplayedFile::name);
        // Ends the test here for an unknown name, since the end of the table must not be
        // dereferenced below.
        ASSERT_NE(file, replayTable().end()) << name;
        EXPECT_THAT(file->parametersOf(record), Contains(FieldsAre(key, value))) << name << key;
    }
}

}  // namespace
}  // namespace Nimbrook

namespace Nimbrook {
namespace {

TEST(QueueText, FindsTheRecordsOnlyOfAWholeValidQueue) {
    // The number is the count of records expected, with -1 for a text that is refused, as 0
    // already means a valid queue without records. Refused are, among others, a lone surrogate,
    // overlong UTF-8, a raw tab, a leading zero and a number too large for a double. Depth counts
    // too: 61 arrays inside the queue's object, list and record make 64 levels and pass, while 62
    // do not.
    const std::vector<std::pair<std::string, int>> texts{
        {R"({"Sessions":[{"a":"x\"y\u00e9\ud83d\ude00","b":[1,-0.5e+3,true,null,{}]},{}]})", 2},
        {" {\n \"Sessions\" : [ { } ] }\n", 1},
        {R"({"Sessions":[]})", 0},
        {"{\"Sessions\":[{\"a\":\"\xc3\xa9\xf0\x9f\x98\x80\"}]}", 1},
        {R"({"Sessions":[{"a":1}])", -1},
        {R"({"Sessions":[{"a":1}]}x)", -1},
        {R"({"Sessions":[{"a":1},]})", -1},
        {R"({"Sessions":[1]})", -1},
        {R"({"Sessions":[{"a":01}]})", -1},
        {R"({"Sessions":[{"a":1.}]})", -1},
        {R"({"Sessions":[{"a":"\ud800"}]})", -1},
        {R"({"Sessions":[{"a":"\x"}]})", -1},
        {"{\"Sessions\":[{\"a\":\"\xc0\xaf\"}]}", -1},
        {"{\"Sessions\":[{\"a\":\"\xed\xa0\x80\"}]}", -1},
        {"{\"Sessions\":[{\"a\":\"\t\"}]}", -1},
        {R"({"Sessions":[{"a":tru}]})", -1},
        {R"({"Sessions":[{"a":1e999}]})", -1},
        {R"({"Sessions":[{"a":-123456789012345678901234567890,"b":1.5e-3}]})", 1},
        {R"({"Sessions":[{"a":)" + std::string(62, '[') + std::string(62, ']') + "}]}", -1},
        {R"({"Sessions":[{"a":)" + std::string(61, '[') + std::string(61, ']') + "}]}", 1},
    };
    for (const auto& [text, records] : texts) {
        const auto spans = LocalDataManager::recordsIn(text);
        ASSERT_EQ(spans ? static_cast<int>(spans->size()) : -1, records) << text;
        if (!spans) continue;
        // Each record is the one that the full reader finds.
        const auto whole = LocalDataManager::FromJson(text).value();
        for (std::size_t i = 0; i < spans->size(); ++i) {
            // A span is a place in the text, so the characters cut out there have to parse by
            // themselves to the same record.
            EXPECT_EQ(Json::parse(text.substr((*spans)[i].begin, (*spans)[i].length)), whole[i]);
        }
    }
}

}  // namespace
}  // namespace Nimbrook

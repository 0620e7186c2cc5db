/*
 * Starts simulated devices on a temporary folder and checks what reaches the disk, what a later
 * start reads back and what is logged. Most tests prepare files, call restart, then work through
 * device() and prefs(), which reach the device now running. Time is fed in by poll, so seconds of
 * retries pass in an instant, while the writes themselves take real time. Damaged files, links,
 * full disks and read-only disks stand in for what can go wrong on a user's machine.
 */
#include "platform/device/Device.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "support/FullDisk.h"
#include "support/LogLines.h"
#include "support/TemporaryFolder.h"

namespace Nimbrook {
namespace {

using namespace testing;

struct DeviceTest : Test {
    // Ends the running device before starting the next, so that changes it had not yet saved are
    // on disk when the new one reads them. The data folder is relative to the temporary folder,
    // and empty means that folder itself; the settings file stays in the same place either way.
    void restart(const std::string& dataFolder = "") {
        running.reset();
        running.emplace(DeviceOptions{.dataFolder = folder.path() / dataFolder,
                                      .settingsFile = folder.path() / "installation.json",
                                      .simulated = true});
    }

    TemporaryFolder folder;
    LogLines log;
    // Declared last, so it is destroyed first, while the folder it writes to and the log still
    // exist.
    std::optional<Device> running;
};

TEST_F(DeviceTest, PreferencesSurviveARestartAndTheIdSurvivesAReset) {
    restart();
    const auto id = device().id();
    prefs().setInt("count", -3);
    prefs().setString("name", "ليلى \"\n");
    restart();
    EXPECT_EQ(prefs().getInt("count"), -3);
    EXPECT_EQ(prefs().getString("name"), "ليلى \"\n");
    // A value of another kind counts as absent: "name" holds text, so the given default 7 comes
    // back.
    EXPECT_EQ(prefs().getInt("name", 7), 7);
    EXPECT_EQ(prefs().print("count"), "-3");
    prefs().deleteAll();
    restart();
    EXPECT_EQ(prefs().print("count"), std::nullopt);
    EXPECT_EQ(device().id(), id);
    // The id belongs to the data folder, so another folder gets another id.
    restart("another");
    EXPECT_NE(device().id(), id);
    EXPECT_THAT(log.all(), IsEmpty());
}

TEST_F(DeviceTest, SavesTheChangesOfOneFrameTogetherWhileRunning) {
    restart();
    prefs().setInt("a", 1);
    prefs().setInt("b", 2);
    // This poll ends the frame, so a=1 and b=2 go out as one save. The a=3 set afterwards belongs
    // to a later one and must not show up in the file.
    device().poll(0);
    prefs().setInt("a", 3);
    // The write happens in the background, so the test waits for it, for up to 5000 times 2 ms,
    // which is 10 seconds.
    for (int i = 0; i < 5000 && folder.read("preferences.json").empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(folder.read("preferences.json"), R"({"a":1,"b":2})");
}

TEST_F(DeviceTest, SetsEachCorruptPreferenceFileAside) {
    int number = 0;
    // In turn: a cut-off text, a value of a kind that is not kept, an empty file, a number too
    // large for a double, 100,000 nested arrays that would exhaust a naively recursive parser, and
    // two whole numbers too large for an int, the last by just one.
    for (const std::string& text :
         {std::string(R"({"a":1,"b)"), std::string(R"({"a":1,"b":[]})"), std::string(),
          std::string(R"({"a":1e999})"), std::string(100'000, '['),
          std::string(R"({"a":18446744073709551615})"), std::string(R"({"a":2147483648})")}) {
        folder.write("preferences.json", text);
        restart();
        // One bad entry condemns the whole file: even where "a":1 is readable, it is not taken
        // over.
        EXPECT_FALSE(prefs().has("a"));
        // Earlier copies are never overwritten: the first text ends up in unreadable-1, the
        // seventh in unreadable-7.
        const auto aside = fmt::format("preferences.json.unreadable-{}", ++number);
        EXPECT_EQ(folder.read(aside), text);
        EXPECT_THAT(log.all(), Contains(HasSubstr(aside)));
    }
}

TEST_F(DeviceTest, ACountOrIndexOutsideItsRangeIsAsCorruptAsOneOfTheWrongKind) {
    folder.write("preferences.json",
                 R"({"count":2147483647,"index":-2147483648,"profiles":4,"name":"x"})");
    restart();
    // The arguments after the name are the default, the lowest and the highest value, both ends
    // included: 4 is accepted. Reading everything twice shows that a value out of range is logged
    // once, not at each read.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(prefs().getInt("count", 0, 0, 4), 0);
        EXPECT_EQ(prefs().getInt("index", 1, 1, 4), 1);
        EXPECT_EQ(prefs().getInt("profiles", 0, 0, 4), 4);
        EXPECT_EQ(prefs().getInt("name", 1, 1, 4), 1);
        EXPECT_EQ(prefs().getInt("unset", 1, 1, 4), 1);
    }
    EXPECT_THAT(log.all(), ElementsAre(HasSubstr(R"("count" holds 2147483647)"),
                                       HasSubstr(R"("index" holds -2147483648)")));
}

// A copy of the app that was killed mid-write leaves its draft; the next start removes it, but not
// the draft of a copy that still runs, nor a file that only looks like one.
TEST_F(DeviceTest, RemovesTheDraftsOfWritesThatNeverEnded) {
    // A child that has ended and been waited for leaves a process number that no running process
    // has, as a killed copy of the app would.
    pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string running = std::to_string(getppid()), own = std::to_string(getpid());
    const std::vector<std::string> drafts{"preferences.json." + std::to_string(ended) + ".tmp",
                                          "outbox/batch-3.json." + std::to_string(ended) + ".tmp"};
    // The parent process and this one both run, so drafts with their numbers stay. The names
    // without a process number are not drafts at all.
    const std::vector<std::string> kept{"preferences.json." + running + ".tmp",
                                        "Avatar.json." + own + ".tmp", "notes.tmp", "a.b.tmp",
                                        "preferences.json"};
    for (const auto& name : drafts) folder.write(name, "{\"cut");
    for (const auto& name : kept) folder.write(name, "{}");
    restart();
    for (const auto& name : drafts) EXPECT_FALSE(std::filesystem::exists(folder.path() / name));
    for (const auto& name : kept) EXPECT_EQ(folder.read(name), "{}") << name;
}

TEST_F(DeviceTest, PlaysOnWithAnUnwritableFolderAndSavesOnceItCan) {
    // A plain file where a parent folder should be makes it impossible to create the data folder,
    // even for a privileged user.
    folder.write("blocked", "a file in the folder's place");
    restart("blocked/data");
    prefs().setInt("stars", 5);
    // Ten seconds of frames give the device time to retry; the log may still hold no more than two
    // lines.
    for (int frame = 0; frame < 600; ++frame) device().poll(1.0f / 60);
    EXPECT_EQ(prefs().getInt("stars"), 5);
    EXPECT_THAT(log.all(), AllOf(Contains(HasSubstr("cannot write")), SizeIs(Le(2))));
    std::filesystem::remove(folder.path() / "blocked");
    // The value lives only in memory until now. Ending the old device saves it, as the folder can
    // at last be made, and the new device reads it from there.
    restart("blocked/data");
    EXPECT_EQ(prefs().getInt("stars"), 5);
}

// Where the data folder is on a disk mounted read-only, a user is told at start what is lost.
TEST_F(DeviceTest, SaysAtStartThatADiskThatCannotBeWrittenKeepsNothingOfTheVisit) {
    int answer[2];
    ASSERT_EQ(::pipe(answer), 0);
    const auto child = ::fork();
    // The child leaves through _exit, which runs no destructors, so it does not tear down the
    // fixture and the folder that the parent goes on using.
    if (child == 0) {
        // A read-only disk on the folder, which only this process sees.
        const auto data = folder.path().c_str();
        // The order matters: the new user namespace gives the right to mount, the private remount
        // keeps the parent from seeing what follows, and only then does the read-only disk cover
        // the folder.
        const bool mounted = ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
                             ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                             ::mount("tmpfs", data, "tmpfs", MS_RDONLY, nullptr) == 0;
        // The answer stays 's' when the mount is refused, as in many containers, and the parent
        // then skips the test instead of failing it.
        char told = 's';
        if (mounted) {
            restart();
            running.reset();
            told = std::ranges::any_of(
                       log.all(),
                       [](const std::string& line) {
                           return line.find("the sessions played in this visit are not kept") !=
                                  line.npos;
                       })
                       ? 'y'
                       : 'n';
        }
        (void)!::write(answer[1], &told, 1);
        ::_exit(0);
    }
    ::close(answer[1]);
    // If the child dies without answering, read returns 0 and the check below fails.
    char told = 0;
    EXPECT_EQ(::read(answer[0], &told, 1), 1);
    ::close(answer[0]);
    ::waitpid(child, nullptr, 0);
    if (told == 's') GTEST_SKIP() << "no disk can be mounted here";
    EXPECT_EQ(told, 'y');
    restart();
    EXPECT_THAT(log.all(), Each(Not(HasSubstr("not kept")))) << "nor on one that can be";
}

TEST_F(DeviceTest, PlaysOnWithAFullDiskAndSavesOnceThereIsRoom) {
    restart();
    prefs().setString("stars", "five of them");
    {
        const FullDisk full;
        for (int frame = 0; frame < 60; ++frame) device().poll(1.0f / 60);
        // The failing write needs real time, which poll does not provide; the poll after it adds
        // no time of its own.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        device().poll(0);
    }
    EXPECT_EQ(prefs().getString("stars"), "five of them");
    // A whole second of frames on the full disk gives a single warning, not one for each attempt.
    EXPECT_THAT(log.all(), ElementsAre(HasSubstr("cannot write")));
    EXPECT_EQ(folder.read("preferences.json"), "");
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        EXPECT_NE(file.path().extension(), ".tmp") << "a draft is left behind";
    // Thirty seconds pass at once for the device, now that there is room again.
    device().poll(30);
    restart();
    EXPECT_EQ(prefs().getString("stars"), "five of them");
}

TEST_F(DeviceTest, ALineThatCannotBeWrittenWholeIsCutOffAgain) {
    restart();
    const auto& files = device().files();
    // The power went while the second line was written.
    folder.write("events.jsonl", "{\"a\":1}\n{\"cut sh");
    {
        // The half line goes first, leaving the 8 bytes of the first line. Forty more letters do
        // not fit within 24 bytes, so whatever part of them was written must be cut off as well.
        const FullDisk full(24);
        EXPECT_FALSE(files.appendLine("events.jsonl", std::string(40, 'x')));
        EXPECT_EQ(folder.read("events.jsonl"), "{\"a\":1}\n");
    }
    EXPECT_TRUE(files.appendLine("events.jsonl", "{\"b\":2}"));
    EXPECT_EQ(folder.read("events.jsonl"), "{\"a\":1}\n{\"b\":2}\n");
    EXPECT_THAT(log.all(), ElementsAre(HasSubstr("cannot write")));
}

TEST_F(DeviceTest, AFilesEndIsReplacedInPlaceOnlyWhileItIsAsItWasRead) {
    restart();
    const auto& files = device().files();
    const auto file = folder.write("queue", "abcdefgh");
    struct stat before {};
    ::stat(file.c_str(), &before);
    // The arguments are the offset, the text expected from there to the end, and its replacement.
    // The end may grow or shrink: "abcdefgh" becomes "abcdefXYZ!" and then "abcdef1", with nothing
    // left of the longer text.
    EXPECT_TRUE(files.replaceEnd("queue", 6, "gh", "XYZ!"));
    EXPECT_TRUE(files.replaceEnd("queue", 6, "XYZ!", "1"));
    EXPECT_EQ(folder.read("queue"), "abcdef1");
    struct stat after {};
    ::stat(file.c_str(), &after);
    // The same inode shows that the file was changed in place, not replaced by a new file renamed
    // over it.
    EXPECT_EQ(after.st_ino, before.st_ino);

    EXPECT_FALSE(files.replaceEnd("queue", 6, "gh", "2")) << "it is no longer as it was read";
    {
        // Six bytes stay and ten are to follow, 16 in all, so a limit of 10 stops the write
        // partway.
        const FullDisk full(10);
        EXPECT_FALSE(files.replaceEnd("queue", 6, "1", "0123456789"));
    }
    EXPECT_EQ(folder.read("queue"), "abcdef1") << "an end not written whole is put back";
    const auto outside = folder.write("outside", "theirs");
    std::filesystem::create_symlink(outside, folder.path() / "link");
    // The expected text does match what the link leads to, so being a link is the only ground for
    // refusal.
    EXPECT_FALSE(files.replaceEnd("link", 0, "theirs", "ours"));
    EXPECT_EQ(folder.read("outside"), "theirs");

    // What a mapping shows is the file's content.
    std::string longFile;
    for (int i = 0; longFile.size() < 700'000; ++i) longFile += fmt::format("{},", i);
    folder.write("long", longFile);
    folder.write("empty", "");
    EXPECT_EQ(files.map("long")->text(), longFile);
    // An empty file cannot be mapped by mmap, which refuses a length of zero, yet the caller still
    // gets a mapping, with empty text. Only a link or a missing file gives none.
    EXPECT_EQ(files.map("empty")->text(), "");
    EXPECT_FALSE(files.map("link"));
    EXPECT_FALSE(files.map("missing"));
    // The two links are the one given to replaceEnd and the one given to map. The missing file
    // adds no line.
    EXPECT_THAT(log.all(),
                ElementsAre(HasSubstr("changed since it was read"), HasSubstr("File too large"),
                            HasSubstr("is a link"), HasSubstr("is a link")));
}

// Whatever has been put in the place of one of its files, the app writes only regular files of its
// own, and never anything outside its folder.
TEST_F(DeviceTest, SetsAsideALinkOrAnythingElseInThePlaceOfAFile) {
    namespace fs = std::filesystem;
    const auto outside = folder.write("outside/secret", "theirs");
    const auto data = folder.path() / "data";
    fs::create_directories(data);
    fs::create_symlink(outside, data / "preferences.json");
    restart("data");
    EXPECT_FALSE(prefs().has("a"));
    prefs().setInt("a", 1);
    restart("data");
    EXPECT_EQ(prefs().getInt("a"), 1);

    const auto& files = device().files();
    fs::create_symlink(outside, data / "events.jsonl");
    // Opening this link for appending in the ordinary way would create "nowhere", outside the data
    // folder.
    fs::create_symlink(folder.path() / "nowhere", data / "dangling.jsonl");
    fs::create_symlink(outside, data / "Game.json");
    fs::create_symlink(outside.parent_path(), data / "outbox");
    // Opening a pipe for writing waits until someone reads from it, so an app that did not check
    // the kind of file first could hang here.
    ASSERT_EQ(mkfifo((data / "pipe.jsonl").c_str(), 0600), 0);
    EXPECT_EQ(files.read("Game.json"), std::nullopt);
    EXPECT_TRUE(files.appendLine("events.jsonl", "{}"));
    EXPECT_TRUE(files.appendLine("dangling.jsonl", "{}"));
    EXPECT_TRUE(files.appendLine("pipe.jsonl", "{}"));
    EXPECT_TRUE(files.write("Game.json", "[]"));
    EXPECT_TRUE(files.subfolder("outbox").appendLine("1.jsonl", "{}"));

    EXPECT_EQ(folder.read("outside/secret"), "theirs");
    EXPECT_THAT(Folder(outside.parent_path()).list(), ElementsAre("secret"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path() / "nowhere")));
    for (const std::string name :
         {"preferences.json", "events.jsonl", "dangling.jsonl", "pipe.jsonl", "Game.json"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / name))) << name;
        // What is set aside is the link or pipe itself, moved under the new name, not a copy of
        // what it leads to.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(data / (name + ".unreadable-1"))))
            << name;
    }
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(data / "outbox")));
    EXPECT_THAT(log.all(),
                Contains(HasSubstr("pipe.jsonl.unreadable-1: it is not a regular file")));
    EXPECT_EQ(std::ranges::count_if(log.all(),
                                    [](const auto& line) {
                                        return line.find("set aside") != line.npos &&
                                               line.ends_with("it is a link");
                                    }),
              4);
}

TEST_F(DeviceTest, ReadsTheInstallationsSettings) {
    // The slash at the end of the endpoint is dropped, a number among the ids becomes text, and an
    // empty list is allowed.
    folder.write("installation.json", R"({"videoEndpoint": "http://127.0.0.1:9/api/",
        "videoToken": "t", "videoIds": [11, "12"], "songIds": []})");
    restart();
    EXPECT_EQ(device().settings().videoEndpoint, "http://127.0.0.1:9/api");
    EXPECT_THAT(device().settings().videoIds, ElementsAre("11", "12"));
    EXPECT_TRUE(device().isOnline());
    device().setOffline(true);
    EXPECT_FALSE(device().isOnline());
}

TEST_F(DeviceTest, NamesTheFaultOfMalformedSettingsButNeverTheToken) {
    // What is wrong, and whether the token is still used: a file that cannot be read is not, nor
    // is the token of a service that was refused.
    const std::vector<std::tuple<std::string, std::string, bool>> faults{
        {R"({"videoToken": "secret)", "line 1", false},
        {R"(["secret"])", "not a JSON object", false},
        {R"({"videoToken": "secret", "analyticsEndpoint": "file:///x"})", "analyticsEndpoint",
         true},
        {R"({"videoToken": "secret", "videoEndpoint": "http://127.0.0.1.example.org"})", "https",
         false},
        {R"({"videoToken": "secret", "videoEndpoint": "http://localhost@example.org"})", "https",
         false},
        {R"({"videoToken": "secret", "songIds": ["../1"]})", "songIds", true},
    };
    for (const auto& [text, fault, tokenKept] : faults) {
        folder.write("installation.json", text);
        const LogLines lines;
        restart();
        EXPECT_EQ(device().settings().videoToken, tokenKept ? "secret" : "") << text;
        EXPECT_THAT(lines.all(), Contains(AllOf(HasSubstr("installation.json"), HasSubstr(fault))))
            << text;
        EXPECT_THAT(lines.all(), Each(Not(HasSubstr("secret")))) << text;
    }
}

TEST_F(DeviceTest, ASettingOfTheWrongKindLeavesTheOthersAsWritten) {
    folder.write("installation.json", R"({"videoIds": "abc", "songIds": [5, "6"],
        "videoEndpoint": "https://video.example.org/", "videoToken": "t"})");
    const LogLines lines;
    restart();
    EXPECT_THAT(device().settings().videoIds, IsEmpty());
    EXPECT_THAT(device().settings().songIds, ElementsAre("5", "6"));
    EXPECT_EQ(device().settings().videoEndpoint, "https://video.example.org");
    EXPECT_EQ(device().settings().videoToken, "t");
    // Only the faulty setting falls back to its default, and its line is the only one logged.
    EXPECT_THAT(lines.all(), ElementsAre(AllOf(HasSubstr("videoIds"), HasSubstr("default"))));
}

TEST_F(DeviceTest, AnUnknownSettingIsNamedOnOneLineWhateverItHolds) {
    folder.write("installation.json", R"({"a\u0000b": 1, "x\nerror: a forged line\"": 2})");
    restart();
    // The names hold a real zero byte and a real line break once the JSON is parsed; both must be
    // logged as escapes, so that a name cannot start a line of its own.
    EXPECT_THAT(log.all(), ElementsAre(HasSubstr(R"(setting "a\x00b" is ignored)"),
                                       HasSubstr(R"(setting "x\nerror: a forged line\"" is)")));
}

TEST_F(DeviceTest, TheGalleryNumbersPicturesOfTheSameName) {
    restart();
    for (const std::uint8_t byte : {'a', 'b'}) {
        EXPECT_EQ(device().gallery().save({&byte, 1}, "Album", "p{0}.png"),
                  Gallery::Permission::Granted);
    }
    // The {0} in the name takes the first number that is free, so the second picture becomes
    // p2.png and the first keeps its "a".
    EXPECT_EQ(folder.read("Pictures/Album/p1.png") + folder.read("Pictures/Album/p2.png"), "ab");
    // The album named here is already a file, so no folder can be made of it.
    EXPECT_EQ(device().gallery().save({}, "Album/p1.png", "x.png"), Gallery::Permission::Denied);
}

TEST_F(DeviceTest, TheUsersFoldersFollowTheDesktopsConventions) {
    const auto home = folder.path();
    folder.write(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    folder.write("elsewhere/user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/photos\"\n");
    struct Case {
        // No value means the variable is unset, while "" means it is set but empty; the app must
        // treat both alike.
        std::optional<std::string> dataHome, configHome;
        std::filesystem::path data, settings, pictures;
    };
    // A relative path counts as unset, as the desktop's base directory rules ask. The pictures
    // folder comes from user-dirs.dirs in whichever configuration folder applies, and is
    // ~/Pictures where that file is missing.
    const Case cases[] = {
        {{},
         {},
         home / ".local/share/nimbrook",
         home / ".config/nimbrook/installation.json",
         home / "Bilder"},
        {"/var/kid", "relative/is/unset", "/var/kid/nimbrook",
         home / ".config/nimbrook/installation.json", home / "Bilder"},
        {"", home / "elsewhere", home / ".local/share/nimbrook",
         home / "elsewhere/nimbrook/installation.json", "/srv/photos"},
        {{},
         home / "nothing",
         home / ".local/share/nimbrook",
         home / "nothing/nimbrook/installation.json",
         home / "Pictures"},
    };
    const auto set = [](const char* variable, const std::optional<std::string>& value) {
        value ? setenv(variable, value->c_str(), true) : unsetenv(variable);
    };
    set("HOME", home);
    for (const Case& each : cases) {
        set("XDG_DATA_HOME", each.dataHome);
        set("XDG_CONFIG_HOME", each.configHome);
        const auto options = DeviceOptions::forThisUser();
        EXPECT_EQ(options.dataFolder, each.data);
        EXPECT_EQ(options.settingsFile, each.settings);
        EXPECT_EQ(options.picturesFolder, each.pictures);
    }
}

TEST_F(DeviceTest, KnowsWhatItIsAndWhatItRunsOn) {
    restart();
    const DeviceFacts& facts = device().facts();
    EXPECT_EQ(facts.productName, "Nimbrook");
    EXPECT_THAT(facts.appVersion, MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_THAT(facts.bundleId, EndsWith(".Nimbrook"));
    EXPECT_THAT(facts.model, Not(IsEmpty()));
    EXPECT_THAT(facts.operatingSystem, StartsWith(facts.operatingSystemFamily + " "));
    EXPECT_GT(facts.systemMemoryMegabytes, 256);
    // Zero is accepted, but a negative size is not.
    EXPECT_GE(facts.graphicsMemoryMegabytes, 0);
}

TEST_F(DeviceTest, ASimulatedDeviceHasItsOwnDateAndOpensNothing) {
    restart();
    device().poll(61.5f);
    // The simulated clock starts at 09:00:00 and moves only by poll: 61.5 seconds later it shows
    // 09:01:01, the half second dropped.
    EXPECT_EQ(device().formatDate("%F %T"), "2025-03-01 09:01:01");
    // This would reach an opening program as an option and not as an address, so it is refused;
    // the shell characters in the next one are kept as plain text.
    device().openUrl("--help");
    device().openUrl("https://example.org/$(x)");
    EXPECT_THAT(device().openedUrls(), ElementsAre("https://example.org/$(x)"));
}

}  // namespace
}  // namespace Nimbrook

/*
 * Checks the timing of voices mostly without a sound card, where advance() alone moves time on.
 * Where a card is involved, ALSOFT_CONF points OpenAL to a settings file in a temporary folder
 * before the mixer is made, and is unset afterwards. Two tests run a mixer that wants a card
 * beside a silent one and expect the same times from both, and the last one measures the sound
 * that was written.
 */
#include "platform/audio/Mixer.h"

#include <cstring>
#include <thread>

#include "platform/audio/VorbisFile.h"
#include "support/LogLines.h"
#include "support/TemporaryFolder.h"

namespace Nimbrook {
namespace {

using namespace testing;

TEST(Mixer, TimesAVoiceThroughItsDelayPausesAndPitch) {
    const AudioClip clip = "fx/win";
    ASSERT_GT(clip.length(), 1);
    Mixer mixer(false);
    const auto voice = mixer.play(clip, {.delay = 0.5f});
    mixer.advance(0.4f);
    // A voice still in its delay counts as playing, but it has neither started nor is it heard.
    EXPECT_TRUE(mixer.isPlaying(voice));
    EXPECT_THAT(mixer.takeStarted(), IsEmpty());
    EXPECT_THAT(mixer.sounding(), IsEmpty());
    mixer.advance(0.2f);
    EXPECT_THAT(mixer.takeStarted(), ElementsAre("fx/win"));
    EXPECT_THAT(mixer.sounding(), ElementsAre("fx/win"));
    mixer.setVolume(voice, 0);
    // Volume 0 takes a voice off the list of those heard without ending it.
    EXPECT_THAT(mixer.sounding(), IsEmpty());
    mixer.setVolume(voice, 1);

    mixer.setPaused(voice, true);
    EXPECT_THAT(mixer.sounding(), IsEmpty());
    mixer.setAllPaused(true);
    // Lifting the common pause must not lift the voice's own, or the next 100 s would play the
    // clip to its end.
    mixer.setAllPaused(false);
    mixer.advance(100);
    mixer.setPaused(voice, false);
    mixer.setAllPaused(true);
    mixer.advance(100);
    mixer.setAllPaused(false);
    mixer.setPitch(voice, 2);
    mixer.advance(0.2f);
    // 0.1 s had played after the delay, and 0.2 s at double pitch add 0.4 s. Neither stretch of
    // 100 s counted.
    EXPECT_NEAR(mixer.position(voice), 0.5f, 1e-4);
    // At double pitch half the length is enough for the whole clip, and so more than enough for
    // what is left.
    mixer.advance(clip.length() / 2);
    EXPECT_FALSE(mixer.isPlaying(voice));
}

TEST(Mixer, ALoopThatIsLetGoPlaysToItsEnd) {
    const AudioClip clip = "fx/pop";
    Mixer mixer(false);
    const auto voice = mixer.play(clip, {.loop = true});
    mixer.advance(clip.length() * 3.5f);
    // Let go in the middle of the fourth round, the clip is still playing at 3.9 lengths and over
    // at 4.1.
    mixer.setLoop(voice, false);
    mixer.advance(clip.length() * 0.4f);
    EXPECT_TRUE(mixer.isPlaying(voice));
    mixer.advance(clip.length() * 0.2f);
    EXPECT_FALSE(mixer.isPlaying(voice));
}

TEST(Mixer, NothingWaitsForAMissingClip) {
    const LogLines log;
    // The log must be listening already, since making the clip is what writes the line.
    const AudioClip clip = "nowhere/hum";
    EXPECT_THAT(log.all(), ElementsAre(AllOf(HasSubstr("nowhere/hum"), HasSubstr("nowhere.txt"))));
    EXPECT_EQ(clip.length(), 0);
    // Even a loop gets 0 for its voice when the clip has no length.
    EXPECT_EQ(Mixer(false).play(clip, {.loop = true}), 0u);
}

TEST(Mixer, WithNoCardAClipKeepsItsTimeAndOneLineSaysSo) {
    const LogLines log;
    const TemporaryFolder folder;
    // Names a driver that does not exist, so that no device can be opened.
    setenv("ALSOFT_CONF", folder.write("al.conf", "drivers=nothing-here\n").c_str(), true);
    const AudioClip clip = "fx/win";
    Mixer heard(true), silent(false);
    const auto loud = heard.play(clip, {.delay = 0.3f}), quiet = silent.play(clip, {.delay = 0.3f});
    for (float played = 0; played < clip.length() + 0.5f; played += 0.25f) {
        heard.advance(0.25f);
        silent.advance(0.25f);
        EXPECT_EQ(heard.isPlaying(loud), silent.isPlaying(quiet));
        EXPECT_EQ(heard.position(loud), silent.position(quiet));
        // The real clock moves 20 ms for each 250 ms of mixer time, so equal positions show that
        // both mixers follow advance().
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    unsetenv("ALSOFT_CONF");
    EXPECT_FALSE(heard.isPlaying(loud));
    EXPECT_THAT(log.all(), ElementsAre(HasSubstr("no sound card")));
}

// The card goes half way through a clip: the clip plays on silently in the same time, and what is
// played afterwards too.
TEST(Mixer, ACardPulledOutLeavesEveryClipItsTimeAndSaysSo) {
    const LogLines log;
    const TemporaryFolder folder;
    const auto settings = folder.write(
        "al.conf",
        fmt::format("drivers=wave\n[wave]\nfile={}\n", (folder.path() / "heard.wav").string()));
    setenv("ALSOFT_CONF", settings.c_str(), true);
    const AudioClip clip = "fx/win";
    Mixer pulled(true), silent(false);
    const auto first = pulled.play(clip), same = silent.play(clip);
    const auto step = [&] {
        pulled.advance(0.25f);
        silent.advance(0.25f);
        EXPECT_EQ(pulled.isPlaying(first), silent.isPlaying(same));
        EXPECT_EQ(pulled.position(first), silent.position(same));
    };
    step();
    pulled.unplugCard();
    EXPECT_FALSE(pulled.usesSoundCard());
    // Played when the card is already gone, to show that a new voice also runs to its end.
    const auto after = pulled.play(clip);
    for (float played = 0; played < clip.length() + 0.5f; played += 0.25f) step();
    unsetenv("ALSOFT_CONF");
    EXPECT_FALSE(pulled.isPlaying(first));
    EXPECT_FALSE(pulled.isPlaying(after));
    EXPECT_THAT(log.all(), Contains(HasSubstr("sound card is gone")));
}

TEST(Mixer, SaysWhetherItIsHeardSoThatFilmsCanFollow) {
    EXPECT_FALSE(Mixer(false).usesSoundCard());
}

double energyOf(std::span<const short> samples) {
    double sum = 0;
    // Each sample is widened to double before it is squared, as the sum would soon outgrow an
    // integer.
    for (const double sample : samples) sum += sample * sample;
    return sum;
}

// OpenAL's file writer stands in for the card. It reads its settings once in a process, so no other
// test may open a card.
TEST(Mixer, TheCardGetsTheWholeClipAtItsVolume) {
    const AudioClip clip = "praise/1";
    VorbisFile file(clip.file());
    std::vector<short> original(1 << 20);
    // read() returns how many samples it filled, and the rest of the buffer is cut off so that it
    // does not count as part of the clip.
    original.resize(file.read(original));

    const TemporaryFolder folder;
    // The output has the clip's own rate and 16-bit samples, so the written file can be compared
    // with the decoded one.
    const auto settings = folder.write(
        "al.conf", fmt::format("drivers=wave\nsample-type=int16\nfrequency={}\n[wave]\nfile={}\n",
                               file.rate(), (folder.path() / "heard.wav").string()));
    setenv("ALSOFT_CONF", settings.c_str(), true);
    {
        Mixer mixer(true);
        mixer.play(clip, {.volume = 0.5f});
        mixer.advance(clip.length() + 1);
        // The card plays in real time, whatever advance() was told, so the test has to sleep for
        // longer than the clip. The mixer's scope ends before the file is read.
        std::this_thread::sleep_for(std::chrono::duration<float>(clip.length() + 1.5f));
    }
    unsetenv("ALSOFT_CONF");

    const auto wave = folder.read("heard.wav");
    // Skips the chunk's name and its size, 4 bytes each, to reach the samples.
    const auto bytes = wave.substr(wave.find("data") + 8);
    std::vector<short> heard(bytes.size() / sizeof(short));
    std::memcpy(heard.data(), bytes.data(), heard.size() * sizeof(short));
    // Half the amplitude gives a quarter of the energy, and the root of 0.25 is the volume of 0.5.
    EXPECT_NEAR(std::sqrt(energyOf(heard) / energyOf(original)), 0.5, 0.02);
}

}  // namespace
}  // namespace Nimbrook

#include "platform/device/Microphone.h"

#include "support/LogLines.h"

namespace Nimbrook {
namespace {

constexpr float frame = 1.f / 60;

TEST(Microphone, TheTwinHearsWhatItIsToldWhileItRecordsAndHasTheFocus) {
    Microphone microphone(true);
    microphone.hear(0.8f, 1);
    microphone.poll(frame);
    EXPECT_EQ(microphone.level(), 0) << "not recording yet";

    microphone.start();
    EXPECT_EQ(microphone.level(), 0) << "nothing heard since the start";
    microphone.poll(frame);
    EXPECT_NEAR(microphone.level(), 0.64f, 1e-5f) << "the square of the loudest sample";

    // Less than a window in a frame still adds up to one over a few frames.
    microphone.stop();
    microphone.start();
    microphone.poll(1.f / 1000);
    EXPECT_EQ(microphone.level(), 0);
    for (int poll = 0; poll < 3; ++poll) microphone.poll(1.f / 1000);
    EXPECT_NEAR(microphone.level(), 0.64f, 1e-5f);

    // Losing the focus ends the recording; regaining it starts again from nothing.
    microphone.setFocused(false);
    EXPECT_FALSE(microphone.isRecording());
    EXPECT_EQ(microphone.level(), 0);
    microphone.poll(frame);
    microphone.setFocused(true);
    EXPECT_TRUE(microphone.isRecording());
    EXPECT_EQ(microphone.level(), 0);
    microphone.poll(frame);
    EXPECT_GT(microphone.level(), 0.6f);

    // Once its time has run out, silence.
    for (int poll = 0; poll < 60; ++poll) microphone.poll(frame);
    EXPECT_EQ(microphone.level(), 0);
    microphone.stop();
    microphone.stop();
    EXPECT_FALSE(microphone.isRecording());
}

// Pulled out while it records, or missing when recording starts: silence and a line, whatever it
// is told to hear, until it is plugged in again.
TEST(Microphone, TheTwinPulledOutOrMissingIsSilenceUntilItIsPluggedIn) {
    LogLines log;
    Microphone microphone(true);
    microphone.start();
    microphone.hear(1, 10);
    microphone.poll(frame);
    ASSERT_GT(microphone.level(), 0.9f);

    microphone.unplug();
    EXPECT_EQ(microphone.level(), 0);
    microphone.poll(frame);
    EXPECT_EQ(microphone.level(), 0);
    EXPECT_TRUE(microphone.isRecording()) << "the scene still listens";
    microphone.stop();
    microphone.start();
    microphone.poll(frame);
    EXPECT_EQ(microphone.level(), 0) << "started again, there is still none";
    const auto lines = log.all();
    EXPECT_TRUE(std::ranges::any_of(
        lines, [](const std::string& line) { return line.starts_with("The microphone is gone"); }));
    EXPECT_TRUE(std::ranges::any_of(
        lines, [](const std::string& line) { return line.starts_with("No microphone"); }));

    microphone.plugIn();
    microphone.poll(frame);
    EXPECT_GT(microphone.level(), 0.9f);
}

TEST(Microphone, ARealDeviceThatIsNotThereIsSilenceAndALine) {
    LogLines log;
    Microphone microphone(false);
    microphone.start();
    for (int poll = 0; poll < 5; ++poll) microphone.poll(frame);
    const float level = microphone.level();
    const auto lines = log.all();
    const bool none = std::ranges::any_of(
        lines, [](const std::string& line) { return line.starts_with("No microphone"); });
    // A machine with a microphone hears something, which is all that can be said of it here.
    if (none) {
        EXPECT_EQ(level, 0);
    }
    EXPECT_GE(level, 0);
    EXPECT_LE(level, 1);
    microphone.setFocused(false);
    microphone.setFocused(true);
    microphone.stop();
}

}  // namespace
}  // namespace Nimbrook

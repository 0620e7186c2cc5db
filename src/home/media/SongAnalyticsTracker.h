// One viewing of a song or a video, with what the child chose on the end screen after it. The
// player starts the session; the end screen's buttons capture it, and so does back.
#pragma once

#include <string>

#include "analytics/Tracker.h"

namespace Nimbrook {

class SongAnalyticsTracker : public RestartableTracker {
public:
    enum class EndScreenSelectedSectionType { game, video, song };

    SongAnalyticsTracker()
        : RestartableTracker(
              {.clockStart = ClockStart::withNewSession, .startsWhenEnabled = false}) {}

    // The end screen's choice: a game's analytics name, or an episode's name in analytics.
    void setEndScreenSelectedSectionName(const std::string& screenName,
                                         const std::string& sectionType);
    void setSongReplayed(bool replayed) { isReplayed = replayed ? 1 : 0; }
    // The seconds since the film started, when the end screen opens.
    void setLengthWatched();

    std::string songName;
    std::string endScreenSelectedSectionName;
    std::string endScreenSelectedSectionType;
    int isReplayed = 0;
    double lengthWatched = 0;
    // Taken at the first capture, and kept for the life of the tracker.
    std::string avatarGender;

private:
    void reset() override;
    Report report() override;
};

// Only holds the name of the song being watched.
class SongsSectionAnalyticsTracker : public Component {
public:
    std::string songName;
};

const char* nameOf(SongAnalyticsTracker::EndScreenSelectedSectionType type);

}  // namespace Nimbrook

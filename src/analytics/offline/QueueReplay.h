// Sends, once at start-up and a little at a time, the sessions that earlier runs had to queue.
#pragma once

#include <list>

#include "platform/scene/Component.h"

namespace Nimbrook {

class AnalyticsManager;
struct ReplayedFile;

class QueueReplay : public Component {
public:
    explicit QueueReplay(AnalyticsManager& analytics);
    ~QueueReplay() override;

    Routine FlushLocalData();
    // Takes what has been sent so far out of the queues, so that the next start does not repeat it.
    void OnQuit() override;

private:
    struct Progress;

    Routine FetchLocalData(const ReplayedFile* file);

    Handle<AnalyticsManager> analytics_;
    std::list<Progress> underWay_;
};

}  // namespace Nimbrook

// Sends, once at start-up and a little at a time, the sessions that earlier runs had to queue.
#pragma once

#include "platform/scene/Component.h"

namespace Nimbrook {

class AnalyticsManager;
struct ReplayedFile;

class QueueReplay : public Component {
public:
    explicit QueueReplay(AnalyticsManager& analytics);
    ~QueueReplay() override;

    Routine FlushLocalData();

private:
    Routine FetchLocalData(const ReplayedFile* file);

    Handle<AnalyticsManager> analytics_;
};

}  // namespace Nimbrook

// The session of a decorated book cover, postcard or thank-you card: what the child used, undid and
// saved. Each New reports the picture just left, and the reloaded scene starts a fresh session.
// The thank-you card names its counters after its own tools, and its session is timed from the
// moment its scene opens, as it names no game type.
#pragma once

#include "analytics/TableTracker.h"

namespace Nimbrook {

class DecorationAnalyticsTracker : public RestartableTableTracker<DecorationAnalyticsTracker> {
public:
    enum class CounterTypes {
        coverUseCount,
        brushUseCount,
        colorUseCount,
        stickerUseCount,
        undoUseCount,
        totalSavedInstances,
        shapesUseCount
    };

    static const Table book;
    static const Table postcard;
    static const Table thankYou;

    explicit DecorationAnalyticsTracker(const Table& table);

    // Something was used; a saved picture also marks `imageSaved`.
    void setCounter(CounterTypes type);

    int imageSaved = 0;
    int coverUseCount = 0;
    int brushUseCount = 0;
    int colorUseCount = 0;
    int stickerUseCount = 0;
    int undoUseCount = 0;
    int totalSavedInstances = 0;
    int shapesUseCount = 0;
    // Never set: the thank-you card reports it as 0.
    int isNext = 0;
    int isStartedInt = 0;
    int gameExit = 0;

private:
    Report report() override;

    const Table& table_;
};

}  // namespace Nimbrook

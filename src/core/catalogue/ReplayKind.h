// How the start-up replay reads one offline queue: which record it holds, and so which keys its
// events carry.
#pragma once

namespace Nimbrook {

enum class ReplayKind {
    none,
    findTheObject,
    memory,
    matching,
    makingFrozenYogurt,
    sellingFrozenYogurt,
    tagine,
    salad,
    sandwich,
    running,
    sorting,
    trampoline,
    decoration,
    appMetric,
    avatarSection,
    parentInnerSection,
    parentSection,
    mediaSection,
    mainScreen,
    gamesScreen,
    soapMaking,
    simpleGame,
    colorMatching,
    drawOnWall,
    jobOutfit,
    spotTheDifference,
    cleaningRoom,
    supermarket,
    library,
};

// A queue's place in the replay, which walks the queues in one fixed order from step 1, and the
// kind of its records. Step 0: the queue is kept but never replayed.
struct Replayed {
    int step = 0;
    ReplayKind kind = ReplayKind::none;
};

}  // namespace Nimbrook

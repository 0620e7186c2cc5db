/*
 * Turns what a child does at a decoration table into the report of that session. Three tables say
 * which names go out and which member each is read from; the tracker is built on one of them and
 * keeps a reference to it. During play DecorationTable passes each use to `setCounter`, which only
 * changes plain integers. Nothing is put into report form until `report` hands the tracker itself
 * to its table.
 */
#include "games/creative/decoration/DecorationAnalyticsTracker.h"

namespace Nimbrook {
namespace {

using Session = DecorationAnalyticsTracker;

// Left is the name sent, right the member it is read from; `isStarted`, for one, reads
// `isStartedInt`. `shapesUseCount` has no entry here. The list stands above the tables because
// objects in one source file are initialised in order of definition, and the tables are
// initialised from it.
const std::vector<std::pair<std::string, Session::Table::Counter>> counters = {
    {"imageSaved", &Session::imageSaved},
    {"coverUseCount", &Session::coverUseCount},
    {"brushUseCount", &Session::brushUseCount},
    {"colorUseCount", &Session::colorUseCount},
    {"stickerUseCount", &Session::stickerUseCount},
    {"undoUseCount", &Session::undoUseCount},
    {"totalSavedInstances", &Session::totalSavedInstances},
    {"isStarted", &Session::isStartedInt},
    {"gameExit", &Session::gameExit}};
// The gender is sent twice, as the dashboards expect.
constexpr auto keys =
    "category userId deviceId sessionLength timestamp offlineSession homeButton exitApplication "
    "isDemoCompleted isStarted isCompleted isReplayed gameExit avatarGender imageSaved "
    "totalSavedInstances coverUseCount brushUseCount colorUseCount stickerUseCount undoUseCount "
    "avatarGender";
// The same 21 names as `keys`, in another order and with the gender once, so a counter added to
// one list is missing from the other until it is added there too.
constexpr auto record =
    "category timestamp sessionLength offlineSession userId deviceId homeButton exitApplication "
    "isReplayed isDemoCompleted isCompleted imageSaved gameExit isStarted totalSavedInstances "
    "coverUseCount brushUseCount colorUseCount stickerUseCount undoUseCount avatarGender";

// The thank-you card's names for the same counters.
const std::vector<std::pair<std::string, Session::Table::Counter>> thankYouCounters = {
    {"imageSaved", &Session::imageSaved},
    {"themeUseCount", &Session::coverUseCount},
    {"CrayonsUseCount", &Session::brushUseCount},
    {"ShapesUseCount", &Session::shapesUseCount},
    {"stickerUseCount", &Session::stickerUseCount},
    {"undoUseCount", &Session::undoUseCount},
    {"totalSavedInstances", &Session::totalSavedInstances},
    {"isStarted", &Session::isStartedInt},
    {"isNext", &Session::isNext},
    {"gameExit", &Session::gameExit}};
// Uses the names sent, not the members': `themeUseCount` here is `coverUseCount` in the tracker.
constexpr auto thankYouRecord =
    "category gameName timestamp sessionLength offlineSession userId deviceId isNext homeButton "
    "exitApplication isReplayed isDemoCompleted isCompleted imageSaved gameExit isStarted "
    "totalSavedInstances themeUseCount stickerUseCount ShapesUseCount CrayonsUseCount "
    "undoUseCount avatarGender";

}  // namespace

// Known by its address: DecorationTable compares pointers to choose the game type, so a copy would
// not be recognised.
const Session::Table Session::book{.gameName = "Book_Decoration_Game",
                                   .category = "Books",
                                   .counters = counters,
                                   .keys = keys,
                                   .record = record};
const Session::Table Session::postcard{.gameName = "Postcard_Decoration_Game",
                                       .category = "Thank you cards",
                                       .counters = counters,
                                       .keys = keys,
                                       .record = record};

const Session::Table Session::thankYou{
    .gameName = "Thank_you_Card_Game",
    .category = "Environment",
    .counters = thankYouCounters,
    .keys = gameKeys("imageSaved totalSavedInstances themeUseCount stickerUseCount ShapesUseCount "
                     "CrayonsUseCount undoUseCount"),
    .record = thankYouRecord};

// `thankYou` is also told apart by address. The table is held by reference and must outlive the
// tracker, as the three static ones do.
DecorationAnalyticsTracker::DecorationAnalyticsTracker(const Table& table)
    : RestartableTableTracker(table, {.clockStart = &table == &thankYou ? ClockStart::atEveryStart
                                                                        : ClockStart::never}),
      table_(table) {}

// Undoing a colour applies the older one again and counts it: start colour, one pick, one Erase
// give `colorUseCount` 3 and `undoUseCount` 1.
void DecorationAnalyticsTracker::setCounter(CounterTypes type) {
    isStartedInt = 1;
    switch (type) {
        case CounterTypes::coverUseCount:
            ++coverUseCount;
            break;
        case CounterTypes::brushUseCount:
            ++brushUseCount;
            break;
        case CounterTypes::colorUseCount:
            ++colorUseCount;
            break;
        case CounterTypes::stickerUseCount:
            ++stickerUseCount;
            break;
        case CounterTypes::undoUseCount:
            ++undoUseCount;
            break;
        case CounterTypes::shapesUseCount:
            ++shapesUseCount;
            break;
        case CounterTypes::totalSavedInstances:
            ++totalSavedInstances;
            // A flag beside a count: three saves give 1 here and 3 in `totalSavedInstances`.
            imageSaved = 1;
            break;
    }
}

}  // namespace Nimbrook

namespace Nimbrook {

Report DecorationAnalyticsTracker::report() {
    // Every report is of a picture that was left.
    gameExit = 1;
    // Comes after `gameExit` is set, as that is one of the counters the table reports.
    return table_.report(*this);
}

}  // namespace Nimbrook

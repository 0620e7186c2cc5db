/*
 * Turns the records that offline queues kept into event parameters, by way of key lists written as
 * plain text. A table is put together from a fixed set of queues and from the games that ask to be
 * replayed, sorted by step; a row carries the queue's name, its key list and the level at which
 * its sent records are logged. Given a record, the row walks its list and reads one member for
 * each key, and the key alone decides the type. The lists are globals built from one another in
 * the order written, so a list must stand below the one it starts with.
 */
#include "analytics/offline/ReplayTable.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsNames.h"
#include "analytics/Report.h"
#include "core/catalogue/Games.h"

namespace Nimbrook {
namespace {

// The keys of each kind of replayed event, in order. A key takes the record's member of the same
// name, but "Category" takes "category" and "key=member" names another. The lists differ in small
// ways that readers rely on.

// Three openings that many lists share.
const std::string session = "userId deviceId sessionLength timestamp ";
// The space at the end counts, here as in the other two openings: lists are joined by plain
// concatenation, and without it `section + "sectionName"` would hold the single key
// "exitApplicationsectionName".
const std::string section = session + "offlineSession homeButton exitApplication ";
// The event's isDemoCompleted comes from the record's demoCompleted here. Lists below that name
// isDemoCompleted alone read a member of that very name, so the two forms can't be swapped.
const std::string game =
    session +
    "Category gameName offlineSession isCompleted isStarted isReplayed isNext gameExit "
    "isDemoCompleted=demoCompleted homeButton exitApplication avatarGender ";

const std::string findTheObject = game + "wrongAttempts totalItemsCount correctItemsFound";
// The same keys as `game` without Category, which is why it is written out instead of starting
// from `game`.
const std::string memory =
    session +
    "gameName offlineSession isCompleted isStarted isReplayed isNext gameExit "
    "isDemoCompleted=demoCompleted homeButton exitApplication avatarGender wrongAttempts "
    "correctAttempts totalItemsCount levelCompleted";
const std::string matching = game + "wrongAttempts correctAttempts totalItemsCount levelReached";
const std::string makingFrozenYogurt =
    game +
    "addsCranberries addsHoney addsIce addsLemon addsYogurt feedAvatar makesIceCream "
    "poursBlender putsFreezer";
// A spelling such as adsSpinkles is both the event's key and the record's member. Changed here
// alone, it would no longer find the member, and the event would report 0 under a new name.
const std::string sellingFrozenYogurt =
    game + "adsCup adsFlavor adsFruits adsSpinkles isOrderCorrect noCorrectOrders totalOrders";
const std::string tagine =
    game +
    "numberOfAddedVegesToTagine numberofSpiceAdded meatAdded lemonSlicesAdded olivesAdded "
    "isOnionGarlicAdded parsleyAdded";
const std::string salad = game + "numberOfAddedVegesToBowl isOilAdded isLemonAdded isSaltAdded";
// Written out because it differs from `game` by one key: it has no exitApplication.
const std::string sandwich =
    session +
    "Category gameName offlineSession isCompleted isStarted isReplayed isNext gameExit "
    "isDemoCompleted=demoCompleted homeButton avatarGender numberOfAddedVegesToSandwich "
    "numberOfMeatAdded lowerSideBreadAdded upperSideBreadAdded numberOfFailOrders "
    "userUnderstandOrder feedAvatar receiveCash pressArrowToVeg pressArrowToMeat";
const std::string running =
    game + "incorrectHighBarrier incorrectLogBarrier incorrectLowbarrier userScore lifeLeft";
// The key gameType is filled from the record's gametype, while `colorMatching` and
// `spotTheDifference` send that member under its own name.
const std::string sorting =
    session +
    "offlineSession Category isReplayed isDemoCompleted gameType=gametype isCompleted "
    "correctAttempts wrongAttempts totalItemsCount avatarGender homeButton exitApplication";
const std::string trampoline =
    session +
    "offlineSession Category isReplayed isDemoCompleted isCompleted collectedItemsCount "
    "totalItemsCount userScore homeButton exitApplication avatarGender";
// Neither homeButton nor exitApplication is among these keys; gameExit is the one sign of leaving.
const std::string decoration =
    session +
    "offlineSession Category isReplayed isDemoCompleted isCompleted imageSaved gameExit "
    "isStarted totalSavedInstances coverUseCount brushUseCount colorUseCount stickerUseCount "
    "undoUseCount avatarGender";
const std::string appMetric =
    session +
    "offlineSession gameName parentalGateIncorrectAttempts NumberOfAvatarsCreatedPerSession "
    "TotalNumberOfAvatarsCreated AvatarSwitchCount currentVersion firstOpened Lastopened";
const std::string avatarSection =
    section +
    "Sessionlength_peravatar userAvatarGender isHairChanged isEyesChanged isMouthChanged "
    "isSkinChanged isPantChanged isShoesChanged isTShirtChanged isFullClothChanged "
    "avatarsPerDevice userClicksCloset userClicksShoeRack userSwipesCloset userSwipesShoeRack";
const std::string parentInnerSection =
    section +
    "sectionName isMuteButtonClicked isUnmuteButtonClicked isVideoClicked isSongClicked "
    "isSectionExit lengthWatched";
const std::string parentSection = section + "interactedSectionCounter";
// Two queues share this list, those of steps 31 and 33.
const std::string mediaSection =
    section +
    "endScreenSelectedSectionName endScreenSelectedSectionType isReplayed screenName "
    "lengthWatched avatarGender";
const std::string mainScreen =
    session +
    "offlineSession gameName homeButton exitApplication selectionSessionType isDemoCompleted";
const std::string gamesScreen =
    session + "offlineSession gameName homeButton exitApplication selectionGame";
const std::string soapMaking =
    session +
    "gameName offlineSession homeButton Category isCompleted isStarted isReplayed isNext "
    "gameExit isDemoCompleted=demoCompleted addEssence addOil addSodiumHyd addWater "
    "chooseShape pourIntoMold turnHeatOff turnHeatOn wrapSoap avatarGender";
const std::string simpleGame =
    session +
    "gameName offlineSession homeButton exitApplication Category isCompleted isStarted "
    "isReplayed isNext gameExit isDemoCompleted=demoCompleted avatarGender wrongAttempts "
    "totalItemsCount";
// The record spells this member IsStarted and the event isStarted. `jobOutfit` keeps the capital
// on both sides.
const std::string colorMatching =
    session +
    "offlineSession Category isCompleted isStarted=IsStarted isReplayed gametype "
    "isDemoCompleted avatarGender correctAttempsCount wrongAttempts totalItemsCount";
// It can't start from `session`, whose timestamp would look for a member of that name, when these
// records hold timeStamp. The event's key is still timestamp, so the value is read as a double
// like the others.
const std::string drawOnWall =
    "userId deviceId sessionLength timestamp=timeStamp offlineSession Category isCompleted "
    "isStarted isReplayed isDemoCompleted avatarGender gameExit exitApplication brushUse "
    "handUse brushUseAfterWater handUseAfterWater actionAfterWater totalWaterfalls "
    "handUseCount brushUseCount colorUseCount homeButton";
const std::string jobOutfit =
    "userId deviceId sessionLength timestamp=timeStamp offlineSession Category maxScore "
    "userScore homeButton isDemoCompleted isCompleted isReplayed avatarGender IsStarted";
const std::string spotTheDifference =
    session +
    "offlineSession Category isReplayed isDemoCompleted gametype isCompleted "
    "collectedItemsCount userScore wrongAttempts totalItemsCount avatarGender totalLevels "
    "levelReached isStarted";
const std::string cleaningRoom =
    session +
    "gameName offlineSession Category isCompleted isStarted isReplayed isNext gameExit "
    "isDemoCompleted=demoCompleted homeButton exitApplication avatarGender wrongAttempts "
    "correctAttempts";
const std::string supermarket =
    session +
    "gameName offlineSession Category isCandiesSectionComplete isVegetableSectionComplete "
    "isToySectionComplete isCompleted isStarted isReplayed isNext gameExit "
    "isDemoCompleted=demoCompleted homeButton exitApplication avatarGender";
const std::string library =
    session +
    "gameName offlineSession Category isPlantsSectionCompleted isAnimalsSectionCompleted "
    "isJobsSectionCompleted isCompleted isStarted isReplayed isNext gameExit "
    "isDemoCompleted=demoCompleted homeButton exitApplication avatarGender";

// Gives a key its parameter. The type follows from the key and not from what the record holds, so
// a key has the same type in each event: text if it is in `texts`, double if in `doubles`, int
// otherwise. A new key that is neither a count nor a flag must therefore be entered in one of the
// two lists as well.
EventParameter read(const std::string& key, const Json& member) {
    static const auto texts = splitKeys(
        "userId deviceId Category gameName offlineSession avatarGender gameType gametype "
        "sectionName endScreenSelectedSectionName endScreenSelectedSectionType screenName "
        "selectionSessionType selectionGame userAvatarGender currentVersion actionAfterWater "
        "operatingSystemModel deviceModel appVersionNumber operatingSystemFamily");
    // These keep their fraction and may go beyond the range of an int: a sessionLength of 12.5
    // stays 12.5, where a count of 12.5 would become 12.
    static const auto doubles = splitKeys(
        "sessionLength timestamp Sessionlength_peravatar lengthWatched firstOpened Lastopened");

    // The record's own member is not looked at, and the value is the text "true", not a number.
    if (key == "offlineSession") return {key, "true"};
    if (std::ranges::count(texts, key)) {
        return {key, member.is_string() ? member.get<std::string>() : ""};
    }
    // A JSON true is not a number to the library and reads as 0 here; a flag comes through when it
    // is stored as 1.
    const double number = member.is_number() ? member.get<double>() : 0;
    if (std::ranges::count(doubles, key)) return {key, number};
    // Casting a double that an int can't hold is undefined, so the range is checked first:
    // 3000000000 gives 0.
    const bool fits = number >= INT32_MIN && number <= INT32_MAX;
    return {key, fits ? static_cast<int>(number) : 0};
}

// `at` throws for a kind without a row, so a new ReplayKind needs a row here besides its list. The
// returned reference stays good because the map is static.
const std::string& keysOf(ReplayKind kind) {
    static const std::map<ReplayKind, std::string> keys{
        {ReplayKind::findTheObject, findTheObject},
        {ReplayKind::memory, memory},
        {ReplayKind::matching, matching},
        {ReplayKind::makingFrozenYogurt, makingFrozenYogurt},
        {ReplayKind::sellingFrozenYogurt, sellingFrozenYogurt},
        {ReplayKind::tagine, tagine},
        {ReplayKind::salad, salad},
        {ReplayKind::sandwich, sandwich},
        {ReplayKind::running, running},
        {ReplayKind::sorting, sorting},
        {ReplayKind::trampoline, trampoline},
        {ReplayKind::decoration, decoration},
        {ReplayKind::appMetric, appMetric},
        {ReplayKind::avatarSection, avatarSection},
        {ReplayKind::parentInnerSection, parentInnerSection},
        {ReplayKind::parentSection, parentSection},
        {ReplayKind::mediaSection, mediaSection},
        {ReplayKind::mainScreen, mainScreen},
        {ReplayKind::gamesScreen, gamesScreen},
        {ReplayKind::soapMaking, soapMaking},
        {ReplayKind::simpleGame, simpleGame},
        {ReplayKind::colorMatching, colorMatching},
        {ReplayKind::drawOnWall, drawOnWall},
        {ReplayKind::jobOutfit, jobOutfit},
        {ReplayKind::spotTheDifference, spotTheDifference},
        {ReplayKind::cleaningRoom, cleaningRoom},
        {ReplayKind::supermarket, supermarket},
        {ReplayKind::library, library},
    };
    return keys.at(kind);
}

// The find-the-object games send theirs silently, the decoration games loudly.
std::optional<Log::Level> sentLineOf(ReplayKind kind) {
    if (kind == ReplayKind::findTheObject) return std::nullopt;
    return kind == ReplayKind::decoration ? Log::Level::error : Log::Level::info;
}

// A row in the making. The name is a view of text owned elsewhere; `buildTable` copies it into a
// string before the row is kept.
struct Queue {
    std::string_view name;
    Replayed replay;
};

// The queues that no game of the list keeps: the shell's, and those of games that this app does
// not have, whose records a device may still hold.
std::vector<Queue> queuesOfNoGame() {
    using Names = AnalyticsNames;
    using enum ReplayKind;
    // Inside this function `using enum` makes findTheObject and the like mean the enum's values,
    // hiding the key lists of the same names. The number before each is its step: only the order
    // counts, and a game may take a number that is left out here.
    return {
        {Names::FTOKitchenSessionFileName, {2, findTheObject}},
        {Names::FTOShoeShopSessionFileName, {5, findTheObject}},
        {Names::MemoryBookCoverSessionFileName, {10, memory}},
        {Names::MemoryCookingSessionFileName, {11, memory}},
        {Names::SortingGarbageSessionFileName, {17, sorting}},
        {Names::TrampolineBookSessionFileName, {19, trampoline}},
        {Names::TrampolineFruitSessionFileName, {20, trampoline}},
        {Names::GamesSectionSessionFileName, {25, gamesScreen}},
        {Names::MainSectionSessionFileName, {26, mainScreen}},
        {Names::AppMetricSessionFileName, {27, appMetric}},
        {Names::ParentsInnerSessionFileName, {28, parentInnerSection}},
        {Names::ParentsSessionFileName, {29, parentSection}},
        {Names::AvatarSessionFileName, {30, avatarSection}},
        {Names::VideoSessionFileName, {31, mediaSection}},
        {Names::SongSessionFileName, {33, mediaSection}},
        {Names::MatchingWeatherSessionFileName, {41, matching}},
    };
}

std::vector<ReplayedFile> buildTable() {
    std::vector<Queue> queues = queuesOfNoGame();
    for (const Game& game : games()) {
        // Searches what has been gathered so far. A queue of the fixed list thus keeps the step
        // and kind given there, and two games with the same session name get one row, from the
        // first of them.
        const bool known = std::ranges::count(queues, game.session, &Queue::name) > 0;
        // A step of 0 keeps a game out of the table.
        if (game.replay.step > 0 && !known) queues.push_back({game.session, game.replay});
    }
    // Puts the games between the fixed queues: one with step 3 lands after step 2 and before step
    // 5. The sort is not stable, so two queues with equal steps may come out in either order.
    std::ranges::sort(queues, {}, [](const Queue& queue) { return queue.replay.step; });

    std::vector<ReplayedFile> table;
    for (const auto& [name, replay] : queues) {
        table.push_back({std::string(name), keysOf(replay.kind), sentLineOf(replay.kind)});
    }
    return table;
}

}  // namespace

// Built at the first call and the same from then on: a game added later gets no row.
const std::vector<ReplayedFile>& replayTable() {
    // Read once the app has handed over its games.
    static const std::vector<ReplayedFile> table = buildTable();
    return table;
}

// It belongs to no ReplayKind, so its keys are given on the spot and its log level is left at the
// default, info. The two memory sizes are read as int, the members after them as text.
const ReplayedFile& deviceInfoFile() {
    static const ReplayedFile file{
        AnalyticsNames::UserDeviceInfoSessionFileName,
        session +
            "offlineSession graphicsMemorySize systemMemorySize operatingSystemModel "
            "deviceModel appVersionNumber operatingSystemFamily"};
    return file;
}

// Gives one parameter for each key, in the order of the list, whatever the record lacks. The
// record must be a JSON object, since `value` throws on anything else.
EventParameters ReplayedFile::parametersOf(const Json& record) const {
    EventParameters parameters;
    for (const auto& entry : splitKeys(keys)) {
        const auto equals = entry.find('=');
        // Without a '=' the position is npos and `substr` takes the whole entry. In
        // "isDemoCompleted=demoCompleted" it is 15, which gives the key isDemoCompleted and the
        // member demoCompleted.
        const auto key = entry.substr(0, equals);
        auto member = equals == entry.npos ? key : entry.substr(equals + 1);
        // This comes after the split, so it holds even for an entry that names another member for
        // Category.
        if (key == "Category") member = "category";
        // A missing member arrives in `read` as JSON null, which is neither text nor number and so
        // becomes "" or 0.
        parameters.push_back(read(key, record.value(member, Json())));
    }
    return parameters;
}

}  // namespace Nimbrook

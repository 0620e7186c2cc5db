#include "analytics/offline/ReplayTable.h"

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsNames.h"
#include "analytics/Report.h"

namespace Nimbrook {
namespace {

// The keys of each kind of replayed event, in order. A key takes the record's member of the same
// name, but "Category" takes "category" and "key=member" names another. The lists differ in small
// ways that readers rely on.

// Three openings that many lists share.
const std::string session = "userId deviceId sessionLength timestamp ";
const std::string section = session + "offlineSession homeButton exitApplication ";
const std::string game =
    session +
    "Category gameName offlineSession isCompleted isStarted isReplayed isNext gameExit "
    "isDemoCompleted=demoCompleted homeButton exitApplication avatarGender ";

const std::string findTheObject = game + "wrongAttempts totalItemsCount correctItemsFound";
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
const std::string sellingFrozenYogurt =
    game + "adsCup adsFlavor adsFruits adsSpinkles isOrderCorrect noCorrectOrders totalOrders";
const std::string tagine =
    game +
    "numberOfAddedVegesToTagine numberofSpiceAdded meatAdded lemonSlicesAdded olivesAdded "
    "isOnionGarlicAdded parsleyAdded";
const std::string salad = game + "numberOfAddedVegesToBowl isOilAdded isLemonAdded isSaltAdded";
const std::string sandwich =
    session +
    "Category gameName offlineSession isCompleted isStarted isReplayed isNext gameExit "
    "isDemoCompleted=demoCompleted homeButton avatarGender numberOfAddedVegesToSandwich "
    "numberOfMeatAdded lowerSideBreadAdded upperSideBreadAdded numberOfFailOrders "
    "userUnderstandOrder feedAvatar receiveCash pressArrowToVeg pressArrowToMeat";
const std::string running =
    game + "incorrectHighBarrier incorrectLogBarrier incorrectLowbarrier userScore lifeLeft";
const std::string sorting =
    session +
    "offlineSession Category isReplayed isDemoCompleted gameType=gametype isCompleted "
    "correctAttempts wrongAttempts totalItemsCount avatarGender homeButton exitApplication";
const std::string trampoline =
    session +
    "offlineSession Category isReplayed isDemoCompleted isCompleted collectedItemsCount "
    "totalItemsCount userScore homeButton exitApplication avatarGender";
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
const std::string colorMatching =
    session +
    "offlineSession Category isCompleted isStarted=IsStarted isReplayed gametype "
    "isDemoCompleted avatarGender correctAttempsCount wrongAttempts totalItemsCount";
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

EventParameter read(const std::string& key, const Json& member) {
    static const auto texts = splitKeys(
        "userId deviceId Category gameName offlineSession avatarGender gameType gametype "
        "sectionName endScreenSelectedSectionName endScreenSelectedSectionType screenName "
        "selectionSessionType selectionGame userAvatarGender currentVersion actionAfterWater "
        "operatingSystemModel deviceModel appVersionNumber operatingSystemFamily");
    static const auto doubles = splitKeys(
        "sessionLength timestamp Sessionlength_peravatar lengthWatched firstOpened Lastopened");

    if (key == "offlineSession") return {key, "true"};
    if (std::ranges::count(texts, key)) {
        return {key, member.is_string() ? member.get<std::string>() : ""};
    }
    const double number = member.is_number() ? member.get<double>() : 0;
    if (std::ranges::count(doubles, key)) return {key, number};
    const bool fits = number >= INT32_MIN && number <= INT32_MAX;
    return {key, fits ? static_cast<int>(number) : 0};
}

}  // namespace

const std::vector<ReplayedFile>& replayTable() {
    using Names = AnalyticsNames;
    static const std::vector<ReplayedFile> table{
        {Names::FTOTravelingSessionFileName, findTheObject, std::nullopt},
        {Names::FTOKitchenSessionFileName, findTheObject, std::nullopt},
        {Names::FTOGarbageSessionFileName, findTheObject, std::nullopt},
        {Names::FTOAirportSessionFileName, findTheObject, std::nullopt},
        {Names::FTOShoeShopSessionFileName, findTheObject, std::nullopt},
        {Names::FTOForestSessionFileName, findTheObject, std::nullopt},
        {Names::TagineSessionFileName, tagine},
        {Names::SandwichSessionFileName, sandwich},
        {Names::SaladSessionFileName, salad},
        {Names::MemoryBookCoverSessionFileName, memory},
        {Names::MemoryCookingSessionFileName, memory},
        {Names::MemoryEmotionSessionFileName, memory},
        {Names::RunningSessionFileName, running},
        {Names::RunningTanzaniaSessionFileName, running},
        {Names::SortingEmotionsSessionFileName, sorting},
        {Names::SortingFruitsSessionFileName, sorting},
        {Names::SortingGarbageSessionFileName, sorting},
        {Names::SortingJapanSessionFileName, sorting},
        {Names::TrampolineBookSessionFileName, trampoline},
        {Names::TrampolineFruitSessionFileName, trampoline},
        {Names::TrampolineGarbageSessionFileName, trampoline},
        {Names::TrampolineBathSessionFileName, trampoline},
        {Names::BookDecorationSessionFileName, decoration, Log::Level::error},
        {Names::PostcardDecorationSessionFileName, decoration, Log::Level::error},
        {Names::GamesSectionSessionFileName, gamesScreen},
        {Names::MainSectionSessionFileName, mainScreen},
        {Names::AppMetricSessionFileName, appMetric},
        {Names::ParentsInnerSessionFileName, parentInnerSection},
        {Names::ParentsSessionFileName, parentSection},
        {Names::AvatarSessionFileName, avatarSection},
        {Names::VideoSessionFileName, mediaSection},
        {Names::MakingSoapSessionFileName, soapMaking},
        {Names::SongSessionFileName, mediaSection},
        {Names::RockPaperScissorsSessionFileName, simpleGame},
        {Names::BasketBallSessionFileName, simpleGame},
        {Names::WashingSessionFileName, simpleGame},
        {Names::RelaxingJarSessionFileName, simpleGame},
        {Names::FrozenSessionFileName, sellingFrozenYogurt},
        {Names::FrozenMakingSessionFileName, makingFrozenYogurt},
        {Names::MatchingJobsSessionFileName, matching},
        {Names::MatchingWeatherSessionFileName, matching},
        {Names::MatchingBeachSessionFileName, matching},
        {Names::ColorMatchingSessionFileName, colorMatching},
        {Names::DrawOnWallSessionFileName, drawOnWall},
        {Names::JobsOutfitSessionFileName, jobOutfit},
        {Names::StdIceCreamSessionFileName, spotTheDifference},
        {Names::CleaningRoomSessionFileName, cleaningRoom},
        {Names::BabySessionFileName, cleaningRoom},
        {Names::BlocksSessionFileName, cleaningRoom},
        {Names::RecycleBinSessionFileName, cleaningRoom},
        {Names::ThankYouCardSessionFileName, cleaningRoom},
        {Names::SupermarketSessionFileName, supermarket},
        {Names::LibrarySessionFileName, library},
    };
    return table;
}

const ReplayedFile& deviceInfoFile() {
    static const ReplayedFile file{
        AnalyticsNames::UserDeviceInfoSessionFileName,
        session +
            "offlineSession graphicsMemorySize systemMemorySize operatingSystemModel "
            "deviceModel appVersionNumber operatingSystemFamily"};
    return file;
}

EventParameters ReplayedFile::parametersOf(const Json& record) const {
    EventParameters parameters;
    for (const auto& entry : splitKeys(keys)) {
        const auto equals = entry.find('=');
        const auto key = entry.substr(0, equals);
        auto member = equals == entry.npos ? key : entry.substr(equals + 1);
        if (key == "Category") member = "category";
        parameters.push_back(read(key, record.value(member, Json())));
    }
    return parameters;
}

}  // namespace Nimbrook

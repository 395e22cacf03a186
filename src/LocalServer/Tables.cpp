/*
 * Reads the game's tables through the given reader, parses each as a protobuf message and keeps
 * its rows in vectors. The constructor does all of this at once and throws at the first table that
 * does not parse or when a check at its end fails. A finished object therefore has its constants
 * and at least one level, which LevelOf relies on.
 */
#include "LocalServer/Tables.h"

#include "Engine/Core/Error.h"

namespace LocalServer
{
using namespace Gameconfig;

Tables::Tables(const TableReader& read)
{
    // The member pointer picks the message's accessor for its rows. The compiler deduces the
    // message and row types from it, so a call needs just the table's name and that accessor.
    const auto load =
        [&read]<typename Table, typename Row>(const std::string& name,
                                              const google::protobuf::RepeatedPtrField<Row>& (Table::*rows)() const) {
            Table table;
            if (!table.ParseFromString(read(name)))
                throw Engine::Error("The table {} is damaged", name);
            // The rows are copied out because table ends with this call.
            return std::vector<Row>((table.*rows)().begin(), (table.*rows)().end());
        };

    Levels = load("level-Level", &LevelWarpBean::levelarray);
    Drops = load("level-Leveldrops", &LeveldropsWarpBean::leveldropsarray);
    FirstClears = load("level-Levelfirstclearrewards", &LevelfirstclearrewardsWarpBean::levelfirstclearrewardsarray);
    Units = load("logic-Unit", &UnitWarpBean::unitarray);
    Skills = load("skill-Masterskill", &MasterskillWarpBean::masterskillarray);
    Fish = load("item-Fish", &FishWarpBean::fisharray);
    Baits = load("fish-Fishbait", &FishbaitWarpBean::fishbaitarray);
    FishRarities = load("fish-Fishrare", &FishrareWarpBean::fishrarearray);
    Merges = load("pet-Petcombine", &PetcombineWarpBean::petcombinearray);
    PetKinds = load("pet-Petleveluptype", &PetleveluptypeWarpBean::petleveluptypearray);
    PetLevels = load("pet-Petleveluplevel", &PetleveluplevelWarpBean::petleveluplevelarray);
    GachaRarities = load("gacha-Gacharareweight1", &Gacharareweight1WarpBean::gacharareweight1array);
    GachaPets = load("gacha-Gachapetweight1", &Gachapetweight1WarpBean::gachapetweight1array);
    TalentTree = load("talent-Talenttree", &TalenttreeWarpBean::talenttreearray);
    Tutorial = load("tutorial-Tutorial", &TutorialWarpBean::tutorialarray);
    SignInDays = load("eventlogin-Eventloginrewards", &EventloginrewardsWarpBean::eventloginrewardsarray);
    CoinPacks = load("iap-Skarvelscoin", &SkarvelscoinWarpBean::skarvelscoinarray);
    FirstPacks = load("iap-Firstrecharge", &FirstrechargeWarpBean::firstrechargearray);
    LevelPacks = load("iap-Levelpacket", &LevelpacketWarpBean::levelpacketarray);
    MonthlyCards = load("iap-Monthlycard", &MonthlycardWarpBean::monthlycardarray);

    const auto constants = load("player-Configplayer", &ConfigplayerWarpBean::configplayerarray);
    // An empty vector has no front() to copy, and LevelOf could not clamp to a range of 1 to 0.
    if (constants.empty() || Levels.empty())
        throw Engine::Error("The tables player-Configplayer and level-Level need a row each");
    Constants = constants.front();
    if (Constants.actionpointsrefreshtime() <= 0 || Constants.idlerewardsoutputtimesecond() <= 0)
        throw Engine::Error("The stamina and idle periods of player-Configplayer must be positive");
}

const LevelBean& Tables::LevelOf(int stage) const
{
    // Stages count from 1 and rows from 0. With 50 rows, stages 0 and 1 both give row 0, and stage
    // 51 gives row 49, the last.
    return Levels[std::clamp(stage, 1, static_cast<int>(Levels.size())) - 1];
}
}

/*
 * Keeps the game's tables in memory as vectors of protobuf rows, together with a single row of
 * player constants. The constructor fills everything from a TableReader, so there is no
 * half-loaded state to handle afterwards. Users search the vectors directly, while LevelOf turns a
 * stage number into a row.
 */
#pragma once

#include "Engine/Core/Ranges.h"
#include "Gameconfig/eventlogin.pb.h"
#include "Gameconfig/fish.pb.h"
#include "Gameconfig/gacha.pb.h"
#include "Gameconfig/iap.pb.h"
#include "Gameconfig/item.pb.h"
#include "Gameconfig/level.pb.h"
#include "Gameconfig/logic.pb.h"
#include "Gameconfig/pet.pb.h"
#include "Gameconfig/player.pb.h"
#include "Gameconfig/skill.pb.h"
#include "Gameconfig/talent.pb.h"
#include "Gameconfig/tutorial.pb.h"
#include "LocalServer/Options.h"

#include <vector>

namespace LocalServer
{
using Engine::Contains;
using Engine::FindBy;

/// The rows of the game's tables that the rules need, in table order.
struct Tables
{
    // Throws for a table that does not parse, for an empty level or constants table, and for a
    // stamina or idle period that is not positive.
    explicit Tables(const TableReader& read);

    /// The last row serves a player who has cleared every stage.
    const Gameconfig::LevelBean& LevelOf(int stage) const;

    // The first row of player-Configplayer; further rows are ignored.
    Gameconfig::ConfigplayerBean Constants;
    // Has at least one row after construction. The order matters, since LevelOf finds stage n at
    // index n - 1.
    std::vector<Gameconfig::LevelBean> Levels;
    std::vector<Gameconfig::LeveldropsBean> Drops;
    std::vector<Gameconfig::LevelfirstclearrewardsBean> FirstClears;
    std::vector<Gameconfig::UnitBean> Units;
    std::vector<Gameconfig::MasterskillBean> Skills;
    std::vector<Gameconfig::FishBean> Fish;
    std::vector<Gameconfig::FishbaitBean> Baits;
    std::vector<Gameconfig::FishrareBean> FishRarities;
    std::vector<Gameconfig::PetcombineBean> Merges;
    std::vector<Gameconfig::PetleveluptypeBean> PetKinds;
    std::vector<Gameconfig::PetleveluplevelBean> PetLevels;
    std::vector<Gameconfig::Gacharareweight1Bean> GachaRarities;
    std::vector<Gameconfig::Gachapetweight1Bean> GachaPets;
    std::vector<Gameconfig::TalenttreeBean> TalentTree;
    std::vector<Gameconfig::TutorialBean> Tutorial;
    std::vector<Gameconfig::EventloginrewardsBean> SignInDays;
    std::vector<Gameconfig::SkarvelscoinBean> CoinPacks;
    std::vector<Gameconfig::FirstrechargeBean> FirstPacks;
    std::vector<Gameconfig::LevelpacketBean> LevelPacks;
    std::vector<Gameconfig::MonthlycardBean> MonthlyCards;
};
}

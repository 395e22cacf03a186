/*
 * Declares the operations that game requests lead to, and the context they share. Each takes that
 * context, its own request message and the result message to fill, so they can all be called in
 * the same way. Lasting changes go through the context's player, and a refusal leaves as an
 * exception, not as a return value.
 */
#pragma once

#include "LocalServer/Dice.h"
#include "LocalServer/Options.h"
#include "LocalServer/Player.h"
#include "LocalServer/Refusal.h"
#include "LocalServer/Tables.h"
#include "pb/clientmsgtype.pb.h"

#include <string>

namespace LocalServer
{
// Declaring it is enough, as the context holds only a reference. A source file that calls its
// methods must include its header.
class Database;

/// What an operation works with.
struct Context
{
    // The members bear the names of their types, so the types are written with their namespace. As
    // references, they must outlive the context, and a const context still lets an operation
    // change the player, the database and the dice. The tables and options are read-only.
    LocalServer::Player& Player;
    const LocalServer::Tables& Tables;
    LocalServer::Database& Database;
    LocalServer::Dice& Dice;
    const LocalServer::Options& Options;
    const std::string& Cookie;
    int64_t Now;  ///< Seconds since 1970.
};

// The first account in an empty database has uid 100001, which gives "local-100001".
inline std::string OpenIdOf(int64_t uid)
{
    return "local-" + std::to_string(uid);
}

// An operation changes the player and fills its own fields of the answer; the route fills Result, Sync and GetPetList.
// It may refuse at any point, with nothing to undo.

// Session.cpp
void Login(const Context&, const pb::LOGIN&, pb::LOGIN_RESULT&);
void SyncTime(const Context&, const pb::SYNC_TIME_AND_MSG_CODE&, pb::SYNC_TIME_AND_MSG_CODE_RESULT&);
void CheckIdCard(const Context&, const pb::IDCARD_AUTH&, pb::IDCARD_AUTH_RESULT&);
void Sign(const Context&, const pb::GET_SIGNATURE&, pb::GET_SIGNATURE_RESULT&);

// Admin.cpp
void Admin(const Context&, const pb::ADMIN&, pb::ADMIN_RESULT&);

// Battle.cpp
void EndBattle(const Context&, const pb::BATTLE_END&, pb::BATTLE_END_RESULT&);

// Pets.cpp
void SetPet(const Context&, const pb::SET_PET&, pb::SET_PET_RESULT&);
void MergePets(const Context&, const pb::PET_EVOLVE&, pb::PET_EVOLVE_RESULT&);
void LevelUpPet(const Context&, const pb::PET_LEVEL_UP&, pb::PET_LEVEL_UP_RESULT&);
void ResetPetLevel(const Context&, const pb::RESET_PET_LEVEL&, pb::RESET_PET_LEVEL_RESULT&);

// Gacha.cpp
void DrawPets(const Context&, const pb::NORMAL_GACHA&, pb::NORMAL_GACHA_RESULT&);

// Progress.cpp
void FinishTutorial(const Context&, const pb::SET_TUTORIAL&, pb::SET_TUTORIAL_RESULT&);
void UpdateTalent(const Context&, const pb::UPDATE_TALENT&, pb::UPDATE_TALENT_RESULT&);
void ClaimIdleReward(const Context&, const pb::GET_IDLE_REWARD&, pb::GET_IDLE_REWARD_RESULT&);
void ClaimSignInDay(const Context&, const pb::BEGINNER_REWARD&, pb::BEGINNER_REWARD_RESULT&);

// Fishing.cpp
void StartFishing(const Context&, const pb::START_FISHING&, pb::START_FISHING_RESULT&);
// Needs a cast left by StartFishing, and ends it even when the fish got away.
void CollectFish(const Context&, const pb::COLLECT_FISH&, pb::COLLECT_FISH_RESULT&);

// Book.cpp
void ReportSights(const Context&, const pb::SET_ILLUSTRATION&, pb::SET_ILLUSTRATION_RESULT&);
// Marks the entry as seen itself, so it does not depend on an earlier ReportSights.
void ClaimBookReward(const Context&, const pb::GET_ILLUSTRATION_REWARD&, pb::GET_ILLUSTRATION_REWARD_RESULT&);

// Mail.cpp
void ListMail(const Context&, const pb::GET_MAIL_LIST&, pb::GET_MAIL_LIST_RESULT&);
void ReadMail(const Context&, const pb::READ_MAIL&, pb::READ_MAIL_RESULT&);
// Refuses a mail that has already been received, while DeleteMail accepts it and simply grants
// nothing more.
void CollectMail(const Context&, const pb::GET_MAIL_REWARD&, pb::GET_MAIL_REWARD_RESULT&);
void DeleteMail(const Context&, const pb::DELETE_MAIL&, pb::DELETE_MAIL_RESULT&);

// Purchases.cpp
void Buy(const Context&, const pb::BUY_GOLD&, pb::BUY_GOLD_RESULT&);
void BuyWithoutPaying(const Context&, const pb::BUY_GOLD_FAKE&, pb::BUY_GOLD_FAKE_RESULT&);
}

/*
 * Plays a player's life between battles by calling the local server's operations directly. Each
 * request goes through Ask, which builds a player from the stored record and stores the new record
 * when the operation accepts. EndBattle drives the rest: it reports the fight, moves the calendar,
 * spends what the player has, and picks the team again. Time comes from the number of battles and
 * not from a clock.
 */
#include "Career.h"

#include "Game/Save/SaveRole.h"
#include "Game/UI/Features.h"

namespace Bench
{
namespace
{
constexpr int64_t UID = 1;
constexpr int64_t DAY_SECONDS = 24 * 3600;
}

Career::Career(const LocalServer::Tables& tables, uint32_t seed) : _tables(tables), _dice(seed)
{
    LogIn();
}

// A refusal is an ordinary answer here: the loops below ask until they get one. Other exceptions
// pass through to the caller.
template <class Request, class Result>
bool Career::Ask(Operation<Request, Result> operation, const Request& request)
{
    // With six battles a day, battles 0 to 5 fall on day 1, at 86,400 seconds, and battle 6 on day
    // 2, at 172,800.
    const int64_t now = (1 + _battles / BATTLES_A_DAY) * DAY_SECONDS;
    LocalServer::Player player(UID, _record, _tables, now);
    try
    {
        Result result;
        operation({player, _tables, _database, _dice, {}, {}, now}, request, result);
    }
    catch (const LocalServer::Refusal&)
    {
        return false;
    }
    // Reached only when the operation has not thrown, so a refused request stores nothing.
    _record = player.Record();
    return true;
}

void Career::EndBattle(bool won, const Game::BattleRewards::Haul& haul)
{
    pb::BATTLE_END report;
    report.set_stage(Role().currentstage());
    report.set_battleresult(won ? pb::VICTORY : pb::DEFEAT);
    report.mutable_itemlist()->Assign(haul.Items.begin(), haul.Items.end());
    report.mutable_getpetlist()->Assign(haul.Pets.begin(), haul.Pets.end());
    Ask(LocalServer::EndBattle, report);

    // The count goes up after the report, so the sixth battle is still reported on day 1. The
    // login that follows it already falls on day 2.
    if (++_battles % BATTLES_A_DAY == 0)
        LogIn();
    if (Role().currentstage() > Game::Features::TALENT.AfterStage)
        LearnTalents();
    if (Role().currentstage() > Game::Features::SHOP.AfterStage)
    {
        TakeGifts();
        DrawPets();
    }
    FieldBestPets();
}

void Career::LogIn()
{
    pb::LOGIN login;
    login.set_openid(LocalServer::OpenIdOf(UID));
    Ask(LocalServer::Login, login);
    Ask(LocalServer::ClaimIdleReward);
}

void Career::TakeGifts()
{
    pb::GET_MAIL_REWARD welcome;
    welcome.add_midlist(_record.lastmailid());
    Ask(LocalServer::CollectMail, welcome);

    pb::BEGINNER_REWARD signIn;
    // Asks for the day after those already recorded: with two rewards on record it asks for day 3.
    // The first refusal ends the loop.
    do
        signIn.set_day(Role().beginnerrewards_size() + 1);
    while (Ask(LocalServer::ClaimSignInDay, signIn));
}

void Career::LearnTalents()
{
    // The number of learnt talents is also the index of the next row in the tree. The first
    // refusal ends the learning, so no row is skipped.
    for (int learnt = Role().talents_size(); learnt < std::ssize(_tables.TalentTree); ++learnt)
    {
        const auto& row = _tables.TalentTree[learnt];
        pb::UPDATE_TALENT talent;
        talent.set_level(row.level());
        talent.set_index(_dice.Pick(row.points(), [](int) { return 1; }));
        if (!Ask(LocalServer::UpdateTalent, talent))
            return;
    }
}

void Career::DrawPets()
{
    pb::NORMAL_GACHA draw;
    draw.set_count(1);
    do
        draw.set_isfree(Role().gacha().normalgacha().count() == 0);
    while (Ask(LocalServer::DrawPets, draw));
}

/// Merges all that merges by itself, and takes the rarest along.
void Career::FieldBestPets()
{
    // Empties the team first. The loop relies on SetPet taking out a pet that is in the team,
    // which shortens the list that it tests.
    while (!Role().currentpets().empty())
        TogglePet(Role().currentpets(0).petelem().id());

    Game::SaveRole client;
    std::optional<pb::PET_EVOLVE> merge;
    do
    {
        // Each accepted merge changes the record, so the client's view must be synced again before
        // it can propose the next one.
        client.Sync(Role());
        merge = client.GetAutoMergeData();
    } while (merge && Ask(LocalServer::MergePets, *merge));

    // A copy, because each toggle below replaces the record. Pets of equal rarity keep their order
    // in the record, and the rarest are offered first.
    std::vector<pb::Pet> pets(Role().pets().begin(), Role().pets().end());
    std::ranges::stable_sort(pets, std::greater(),
                             [](const pb::Pet& pet) { return LocalServer::PetRarity(pet.type()); });
    for (const pb::Pet& pet : pets)
        TogglePet(pet.id());
}

void Career::TogglePet(int id)
{
    pb::SET_PET toggle;
    toggle.set_petid(id);
    Ask(LocalServer::SetPet, toggle);
}
}

#include "LocalServer/Operations/Operations.h"

#include <map>

namespace LocalServer
{
namespace
{
/// The most that one battle can yield of each item or pet.
class Allowance
{
public:
    void Add(const Player::Numbers& types, const Player::Numbers& counts)
    {
        for (int i = 0; i < types.size(); ++i)
            _left[types[i]] += counts.at(i);
    }

    int64_t Take(int type, int64_t claimed)
    {
        Require(claimed >= 0);
        const int64_t taken = std::min(claimed, _left[type]);
        _left[type] -= taken;
        return taken;
    }

private:
    std::map<int, int64_t> _left;
};

/// The client rolls the drops. Too high a claim is cut down and not refused, because it is what an honest client sends
/// when it repeats a first clear whose answer was lost.
void GrantRewards(const Context& context, const pb::BATTLE_END& request, bool isFirstClear)
{
    Allowance items;
    Allowance pets;
    if (const auto* drops = FindBy(context.Tables.Drops, &Gameconfig::LeveldropsBean::level, request.stage()))
    {
        items.Add(drops->dropsitem(), drops->dropsitemcount());
        pets.Add(drops->dropspet(), drops->dropspetcount());
    }
    const auto* first =
        FindBy(context.Tables.FirstClears, &Gameconfig::LevelfirstclearrewardsBean::level, request.stage());
    if (first && isFirstClear)
    {
        items.Add(first->rewardsitemtype(), first->rewardsitemcount());
        pets.Add(first->rewardspettype(), first->rewardspetcount());
    }

    for (const pb::StItemElem& item : request.itemlist())
        context.Player.Grant(item.itemtype(), items.Take(item.itemtype(), item.count()));
    for (const pb::PetInfo& pet : request.getpetlist())
        context.Player.GrantPets(pet.type(), pets.Take(pet.type(), pet.count()));
}

const pb::BattleLog& CountBattle(pb::StProfile& profile, int stage)
{
    pb::BattleLog* log = FindBy(*profile.mutable_battlelogs(), &pb::BattleLog::stage, stage);
    if (!log)
        log = profile.add_battlelogs();
    log->set_stage(stage);
    log->set_count(log->count() + 1);
    return *log;
}
}

void EndBattle(const Context& context, const pb::BATTLE_END& request, pb::BATTLE_END_RESULT& result)
{
    Player& player = context.Player;
    pb::Role& role = player.Role();
    const int stage = request.stage();
    Require(stage >= 1 && stage <= role.currentstage() && stage <= std::ssize(context.Tables.Levels));

    // The battle has been fought, so a player who is short of stamina pays what there is.
    const auto& constants = context.Tables.Constants;
    const bool won = request.battleresult() == pb::VICTORY;
    const int cost = constants.actionpointsneed() - (won ? 0 : constants.actionpointsfailreturn());
    player.Pay(ITEM_HP, std::min<int64_t>(cost, player.Stock(ITEM_HP)));

    const bool isFirstClear = won && stage == role.currentstage();
    GrantRewards(context, request, isFirstClear);
    if (isFirstClear)
        role.set_currentstage(stage + 1);

    result.set_currentstage(role.currentstage());
    *result.mutable_battlelog() = CountBattle(*role.mutable_profile(), stage);
}
}

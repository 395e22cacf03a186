/*
 * Fishing takes two requests with the cast kept on the player's role between them. The start pays
 * the bait, rolls a rarity and then a fish of that rarity, and stores the outcome. Collecting
 * grants the stored fish or not, and clears the cast so that another can begin.
 */
#include "LocalServer/Operations/Operations.h"

namespace LocalServer
{
namespace
{
/// Tries each rarity from the highest down. The lowest is what bites when no other does.
int RollRarity(const Tables& tables, Dice& dice, int power)
{
    int rarity = 0;
    for (auto row = tables.FishRarities.rbegin(); row != tables.FishRarities.rend(); ++row)
    {
        rarity = row->fishrare();
        // A bait power of 500 against a threshold of 200 and a divisor of 2 gives 150 per mille,
        // unless the row's maximum is lower. Power below the threshold gives zero or less, which
        // never succeeds.
        const int chance = (power - row->fishpowerthreshold()) / std::max(row->divisor(), 1);
        if (dice.Chance(std::min(chance, row->probabilitymax())))
            break;
    }
    return rarity;
}
}

void StartFishing(const Context& context, const pb::START_FISHING& request, pb::START_FISHING_RESULT& result)
{
    const auto& bait = Existing(FindBy(context.Tables.Baits, &Gameconfig::FishbaitBean::type, request.baittype()));
    pb::StFishing& fishing = *context.Player.Role().mutable_fishing();
    // Checked before the bait is paid, so a second cast costs nothing.
    Require(!fishing.has_fishingevent(), pb::FAILED);
    context.Player.Pay(bait.type(), 1);

    const int rarity = RollRarity(context.Tables, context.Dice, bait.fishpower());
    // Fish of the rolled rarity are equally likely, and the others cannot be drawn.
    const auto weightOf = [rarity](const Gameconfig::FishBean& fish) { return fish.rare() == rarity ? 1 : 0; };
    pb::FishingElem& event = *fishing.mutable_fishingevent();
    event.set_baittype(bait.type());
    event.set_fishtype(context.Dice.Pick(context.Tables.Fish, weightOf).type());
    event.mutable_startfishingtime()->set_seconds(context.Now);
    *result.mutable_fishingevent() = event;
}

/// The client times the bite, so no collection is too early.
void CollectFish(const Context& context, const pb::COLLECT_FISH& request, pb::COLLECT_FISH_RESULT&)
{
    pb::StFishing& fishing = *context.Player.Role().mutable_fishing();
    Require(fishing.has_fishingevent(), pb::FAILED);
    if (request.result() == 1)
        context.Player.Grant(fishing.fishingevent().fishtype(), 1);
    // Cleared whatever the result, and only after the fish type has been read from it.
    fishing.clear_fishingevent();
}
}

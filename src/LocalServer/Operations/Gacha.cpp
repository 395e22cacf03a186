/*
 * Sells pet draws singly or in tens, with one free single draw. The request is checked and paid
 * for before the first pet is drawn, and the player's draw count decides whether the free one is
 * still open.
 */
#include "LocalServer/Operations/Operations.h"

namespace LocalServer
{
namespace
{
// Draws a rarity by weight, then a pet among the rows of that rarity by their own weights. If a
// rarity has 10 of 100 and its two pets weigh 1 and 3, the second comes up in 7.5% of draws.
int DrawPet(const Tables& tables, Dice& dice)
{
    const int rarity = dice.Pick(tables.GachaRarities, [](const auto& row) { return row.weight(); }).rare();
    const auto weightOf = [rarity](const auto& row) { return row.petrare() == rarity ? row.weight() : 0; };
    return dice.Pick(tables.GachaPets, weightOf).pettype();
}
}

void DrawPets(const Context& context, const pb::NORMAL_GACHA& request, pb::NORMAL_GACHA_RESULT& result)
{
    pb::GachaInfo& gacha = *context.Player.Role().mutable_gacha();
    const int64_t counted = gacha.normalgacha().count();
    const bool isFree = request.isfree() != 0;
    Require(request.count() == 1 || (request.count() == 10 && !isFree));

    const auto& constants = context.Tables.Constants;
    // The free draw raises the count from 0 to 1, which closes this branch for good unless the
    // count is reset.
    if (isFree)
        Require(counted == 0, pb::LIMIT);
    else if (request.count() == 1)
        context.Player.Pay(ITEM_SKARVEL_COIN, constants.gachaneedskarvelscoinone());
    else
        context.Player.Pay(ITEM_SKARVEL_COIN, constants.gachaneedskarvelscointen());

    for (int i = 0; i < request.count(); ++i)
        context.Player.GrantPets(DrawPet(context.Tables, context.Dice), 1);

    // The count starts with the free draw, so that paying first does not forfeit it: a guide points at its button.
    if (isFree || counted > 0)
        gacha.mutable_normalgacha()->set_count(counted + request.count());
    *result.mutable_gacha() = gacha;
}
}

#pragma once

#include "Game/Battle/Logic/BattleRewards.h"
#include "LocalServer/Database.h"
#include "LocalServer/Operations/Operations.h"

namespace Bench
{
/// The record of a player who buys nothing, kept by the local server's own rules. The player comes once a day for a
/// few battles, takes what is free, and spends gold on talents and gems on pets.
class Career
{
public:
    static constexpr int BATTLES_A_DAY = 6;

    Career(const LocalServer::Tables& tables, uint32_t seed);

    [[nodiscard]] const pb::Role& Role() const { return _record.role(); }
    [[nodiscard]] int Battles() const { return _battles; }

    /// Reports a battle on the player's own stage, and prepares for the next.
    void EndBattle(bool won, const Game::BattleRewards::Haul& haul);

private:
    template <class Request, class Result>
    using Operation = void (*)(const LocalServer::Context&, const Request&, Result&);

    /// False when the server refuses.
    template <class Request, class Result>
    bool Ask(Operation<Request, Result> operation, const Request& request = {});

    void LogIn();
    void TakeGifts();
    void LearnTalents();
    void DrawPets();
    void FieldBestPets();
    void TogglePet(int id);

    const LocalServer::Tables& _tables;
    LocalServer::Database _database{":memory:"};
    LocalServer::Dice _dice;
    LocalServer::PlayerRecord _record;
    int _battles = 0;
};
}

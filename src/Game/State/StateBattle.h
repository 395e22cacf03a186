#pragma once

#include "Frameworks/Velkor/FSM/BaseState.h"
#include "Game/Battle/Logic/BattleField.h"

namespace Game
{
struct BattleEvent;

/// Runs battles, reports how each ends and opens its result screen. Entered with {int level}, counted from 1.
class StateBattle final : public BaseState
{
public:
    static constexpr std::string_view SCENE_AB = "Scenes/BattleRound/BattleRound.scene";
    static constexpr std::string_view SCENE_NAME = "BattleRound";

    void OnPerformInitialization(Action callback) override;
    void OnEnter(const Args& args) override;
    void OnUpdate() override;
    void OnExit() override;

    /// False when the stage cannot be built from the record and the tables: the player is then sent home, and told.
    bool Start(int level);
    bool ReStart();
    void SetStop(bool pause);

    /// Stops the music and clears the field.
    void Finish();

    /// Exists once the state has been prepared.
    [[nodiscard]] BattleField& Field() const { return *_battleField; }

private:
    void OnBattleEvent(const BattleEvent& event);

    std::unique_ptr<BattleField> _battleField;
    int _levelIndex = 0;
};
}

#pragma once

#include "Frameworks/Velkor/Behaviour/Manager.h"
#include "Game/Common.h"

namespace Game
{
/// Keeps the estimate of the server's clock fresh, and with it hears of new mail. Silent during a battle.
class GameTime final : public Manager<GameTime>
{
public:
    static constexpr float DELAY_SUC = 60;  ///< Seconds of game time from one sync to the next.
    static constexpr float DELAY_FAL = 10;  ///< From a failed answer to the next sync.

    using Manager::Manager;

    void Update() override;

private:
    float _time = 0;
    float _nextSyncTime = DELAY_SUC;
};
}

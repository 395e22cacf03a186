/*
 * Adds a sound and a brief bolt to each strike of the chain.
 */
#include "Game/Battle/Client/Projectiles/BattleClientLightningChain.h"

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleUnit.h"
#include "Game/Sounds/SoundManager.h"

namespace Game
{
void BattleClientLightningChain::View::SetPositions(const std::vector<Vector3>& positions) const
{
    for (LineRenderer* line : Lines)
        line->Positions = positions;
}

void BattleClientLightningChain::Trigger(int index)
{
    constexpr float BOLT_SECONDS = 0.25f;
    BattleLightningChain::Trigger(index);
    SoundManager::Instance().PlaySound("thunder");
    // `_target` is read after the base has run, so if the strike changes it, the bolt shows on the
    // new one.
    _field->CreateEff("Thunder", _target->Position(), BOLT_SECONDS, Vector3(1));
}
}

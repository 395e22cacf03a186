#pragma once

#include "Game/Battle/Logic/Units/BattleHero.h"

namespace Game
{
/// Fights beside the hero, without the talents, and always casts by itself.
class BattlePet : public BattleHero
{
protected:
    [[nodiscard]] bool IsAutoSkill() const override { return true; }
    [[nodiscard]] float GetAttackTime() const override { return BattleUnit::GetAttackTime(); }
    [[nodiscard]] std::string GetAtkSound() const override;
};
}

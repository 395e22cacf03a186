#pragma once

#include "Game/Battle/Logic/Skills/BattleSkill.h"

namespace Game
{
/// Chain lightning: the hero's bullets strike with lightning that leaps on.
class Skill_202 final : public BattleSkill
{
public:
    using BattleSkill::BattleSkill;

    [[nodiscard]] bool IsAwake() const { return HasAttr(AWAKE); }
    [[nodiscard]] int TransCount() const { return IsAwake() ? 0 : GetAttrGrg(LEAPS); }
    [[nodiscard]] float AtkRatio() const { return Thousandths(DAMAGE) + Thousandths(AWAKE); }
    [[nodiscard]] float TransAtkDownRatio() const
    {
        return BattleUtils::Thousandths(GetAttrGrg(FADE) - GetAttrGrg(LESS_FADE));
    }
    [[nodiscard]] float TransDis() const { return GetAttrGrg(LEAP_DISTANCE); }
    [[nodiscard]] bool HasInduction() const { return HasAttr(INDUCTION); }
    [[nodiscard]] int LightningResistanceDown() const { return GetAttrGrg(INDUCTION); }

private:
    // The upgrades that it reads.
    enum : int
    {
        LEAPS = 20201,
        DAMAGE = 20202,
        LEAP_DISTANCE = 20203,
        INDUCTION = 20204,
        AWAKE = 20205,  ///< One stronger strike, and no leaps.
        LESS_FADE = 20206,
        FADE = 20207,  ///< What each leap loses.
    };

    static constexpr int BULLET_TYPE = 18;

    void OnBindFinish() override;
    bool OnProcess(const SkillArgs& args) override;
};
}

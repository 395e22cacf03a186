/*
 * Declares the salvo, and offers the numbers of a bleed and a blast, each switched on by its own
 * upgrade.
 */
#pragma once

#include "Game/Battle/Logic/Skills/BattleSkill.h"

namespace Game
{
/// Homing bullets: a salvo at random enemies around the aimed place.
class Skill_208 final : public BattleSkill
{
public:
    using BattleSkill::BattleSkill;

    [[nodiscard]] float GetRadius() const override { return GetAttrGrg(RADIUS); }
    [[nodiscard]] bool HasBloodEff() const { return HasAttr(BLOOD); }
    // The plain value, not thousandths as in BoomDmgRatio.
    [[nodiscard]] int BloodDmgRatio() const { return GetAttrGrg(BLOOD); }
    [[nodiscard]] float BloodTime() const { return Thousandths(BLOOD, 2); }
    [[nodiscard]] bool HasBoom() const { return HasAttr(BOOM); }
    // One upgrade holds both numbers of the blast: arguments 3 and 500 mean a radius of 3 and a
    // ratio of 0.5.
    [[nodiscard]] float BoomRadius() const { return GetAttrGrg(BOOM); }
    [[nodiscard]] float BoomDmgRatio() const { return Thousandths(BOOM, 2); }

private:
    // The upgrades that it reads.
    enum : int
    {
        BULLETS = 20801,
        DAMAGE = 20802,
        RADIUS = 20803,
        ENCHANT = 20804,
        BLOOD = 20805,
        BOOM = 20806,
    };

    static constexpr int BULLET_TYPE = 14;
    static constexpr float SALVO_SECONDS = 0.5f;

    bool OnProcess(const SkillArgs& args) override;
    // Runs after the cast, and reads the master's attack and enchantments at that later moment.
    void Launch(int targetId);
};
}

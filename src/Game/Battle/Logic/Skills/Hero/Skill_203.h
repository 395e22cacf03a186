#pragma once

#include "Game/Battle/Logic/Skills/ThrownSkill.h"

namespace Game
{
/// Duck bomb: turns the walkers that it lands on into ducks, which explode a moment later.
class Skill_203 final : public ThrownSkill
{
public:
    using ThrownSkill::ThrownSkill;

    [[nodiscard]] float GetRadius() const override { return DuckRadius(); }
    [[nodiscard]] float DuckRadius() const { return GetAttrGrg(DUCK_RADIUS); }
    [[nodiscard]] float Radius() const { return GetAttrGrg(BLAST_RADIUS); }
    [[nodiscard]] float Ratio() const { return Thousandths(DAMAGE); }
    [[nodiscard]] float Time() const { return Thousandths(FUSE); }

private:
    // The upgrades that it reads.
    enum : int
    {
        SPREAD_POISON = 20302,
        COMBO = 20303,    ///< Added for each earlier blast on the enemy in the same frame.
        SHATTER = 20304,  ///< The share of a frozen enemy's full health.
        DAMAGE = 20305,
        DUCK_RADIUS = 20306,
        BLAST_RADIUS = 20307,
        FUSE = 20308,
    };

    static constexpr int BULLET_TYPE = 3;

    struct Duck
    {
        Vector3 Position;
        std::vector<std::shared_ptr<BattleBuff>> Poisons;  ///< Copies of those that its enemy had.
    };

    bool Cast(const Vector3& position) override;
    void OnTrigger(const Vector3& position) override;
    void Explode(const Duck& duck);
    void Blast(BattleEnemy& enemy, const Duck& duck);
};
}

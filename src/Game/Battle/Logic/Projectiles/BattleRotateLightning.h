#pragma once

#include "Game/Battle/Logic/BattleEntity.h"
#include "Game/Battle/Logic/Skills/Hero/Skill_207.h"

namespace Game
{
/// An orb that circles the hero for the rest of the battle, and strikes each enemy that it touches once a second.
class BattleRotateLightning : public BattleEntity
{
public:
    static constexpr int BULLET_TYPE = 13;

    void Init(BattleField& field, int id, Skill_207& skill, float radius, float angle);

    [[nodiscard]] float Angle() const { return _angle; }

    /// With `cleanHurt` it forgets whom it has struck.
    void ChangeAngle(float angle, bool cleanHurt);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void Trigger();
    void ForgetHurt();

    Ref<Skill_207> _skill;
    const BulletBean* _bulletBean = nullptr;
    Vector3 _center{0};
    float _radius = 0;
    float _angle = 0;
    float _resetTime = 0;
    std::vector<int> _hurtIds;
};
}

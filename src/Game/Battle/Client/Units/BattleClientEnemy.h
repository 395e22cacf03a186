#pragma once

#include "Game/Battle/Client/ClientEntity.h"
#include "Game/Battle/Client/Views/BattleClientHpView.h"
#include "Game/Battle/Client/Views/BattleClientUnitView.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"

namespace Game
{
class BattleClientField;

/// An enemy as it is seen: with a health bar from its first wound, a number for each hit, and a corpse that fades.
class BattleClientEnemy final : public ClientEntity<BattleClientEnemy, BattleEnemy, BattleClientEnemyView>
{
public:
    void Init(Transform& parent, BattleClientField& field, int id, BattleTeam team, int unitType,
              const Vector3& position, const LevelorderBean& waveConfig);
    void Dispose() override;

    [[nodiscard]] BattleView* GetView() const override { return _view.Get(); }
    void SetPosition(const Vector3& position) override;
    void SetScale(const Vector3& scale) override;
    void PlaySkill(int index, const SkillCue& cue) override;

    void CreateNum(EffectType effectType, HurtType hurtType, int realValue, float delay) const;
    void PlayDeath();
    void DisposeHp();

private:
    struct Number
    {
        EffectType Effect;
        HurtType Type;
        int Value;
    };

    void OnUpdate(float deltaTime) override;
    Vector3 UpdateMove(float deltaTime) override;
    void RealHurt(HurtType hurtType, HurtFrom hurtFrom, int realValue) override;
    void RealHeal(int value) override;
    void OnDeath() override;

    void ShowHp();
    void PlaceHp() const;
    void ShowNextNumber();
    void ShowLastNumbers();

    BattleClientField* _clientField = nullptr;
    bool _showHp = false;  ///< The bar has been asked for.
    ViewSlot<BattleClientHpView> _hp;
    std::vector<Number> _numQueue;  ///< Waiting for their turn, oldest first.
    float _lastNumTime = 0;
};
}

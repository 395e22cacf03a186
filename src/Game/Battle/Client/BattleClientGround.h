#pragma once

#include "Engine/Scene/Transform.h"
#include "Game/Battle/Client/Pooled.h"
#include "Game/Battle/Logic/BattleGround.h"

namespace Game
{
/// The field's root, as something that areas can attach to. It is not cached, and stays with the field.
class BattleClientGroundView final : public BattleView
{
public:
    explicit BattleClientGroundView(const SceneObject& sceneObject) : _transform(sceneObject.GetTransform()) {}

    [[nodiscard]] Transform& GetTransform() const override { return *_transform; }
    void Dispose() override {}

private:
    Ref<Transform> _transform;
};

class BattleClientGround final : public Pooled<BattleClientGround, BattleGround>
{
public:
    void Init(Transform& parent, BattleField& field, int id, BattleTeam team)
    {
        BattleGround::Init(field, id, team);
        _view = std::make_unique<BattleClientGroundView>(parent.Owner());
    }

    [[nodiscard]] BattleView* GetView() const override { return _view.get(); }

private:
    std::unique_ptr<BattleClientGroundView> _view;
};
}

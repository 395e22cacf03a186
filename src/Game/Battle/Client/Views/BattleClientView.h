#pragma once

#include "Frameworks/Velkor/Behaviour/BaseBehaviour.h"
#include "Game/Battle/Client/Views/BattleViewInfo.h"
#include "Game/Battle/Logic/BattleView.h"
#include "Game/Common.h"

namespace Game
{
/// Base of what `BattleViewManager` hands out: a copy of a template that is used again and again, and never destroyed.
class BattleClientView : public BaseBehaviour, public BattleView
{
public:
    BattleClientView(SceneObject& sceneObject, BattleViewInfo info) : BaseBehaviour(sceneObject), _info(std::move(info))
    {
    }

    [[nodiscard]] const std::string& Name() const { return _info.Name; }
    /// The top of the copy, which its owner places.
    [[nodiscard]] Transform& Root() const { return BaseBehaviour::GetTransform(); }
    [[nodiscard]] Transform& GetTransform() const override { return Root(); }

    /// The skin of a pet, or of its effect, at a skin level.
    [[nodiscard]] static std::string SkinOfLevel(int level) { return fmt::format("00{}", level); }

    /// Whenever it is taken from the free stack.
    virtual void OnResume() {}
    /// Puts it on the free stack. Its owner must forget it.
    void Dispose() override;

private:
    BattleViewInfo _info;
};
}

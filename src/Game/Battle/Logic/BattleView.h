#pragma once

namespace Engine
{
class Transform;
}

namespace Game
{
/// The drawn half of a battle object, as far as the simulation knows it. Views last for the whole run.
class BattleView
{
public:
    /// What marks and effects attach to.
    [[nodiscard]] virtual Engine::Transform& GetTransform() const = 0;

    /// Its owner has no more use for it.
    virtual void Dispose() = 0;

protected:
    ~BattleView() = default;
};
}

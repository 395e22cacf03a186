#pragma once

#include "Frameworks/Velkor/Behaviour/BaseBehaviour.h"
#include "Game/Common.h"

namespace Velkor
{
class SpriteList;
}

namespace Game
{
/// An on/off switch, on the kit's `Switch`.
class SwitchButtonView final : public BaseBehaviour
{
public:
    explicit SwitchButtonView(SceneObject& sceneObject);

    /// Unlike a tap, it tells nobody.
    void SetValue(bool on);

    void SetOnChange(std::function<void(bool on)> onChange) { _onChange = std::move(onChange); }

private:
    SpriteList& _bg;
    Transform& _active;
    Transform& _lock;
    std::function<void(bool)> _onChange;
    bool _on = false;
};
}

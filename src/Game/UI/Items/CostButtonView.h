#pragma once

#include "Frameworks/Velkor/Behaviour/BaseBehaviour.h"
#include "Game/Common.h"
#include "Game/UI/Subscriptions.h"

namespace Engine
{
class Text;
class UiEffect;
}

namespace Velkor
{
class SpriteList;
}

namespace Game
{
/// A button with a price, on the kit's `CostButton`. While the player cannot pay it is grey, and a tap says why.
class CostButtonView final : public BaseBehaviour
{
public:
    explicit CostButtonView(SceneObject& sceneObject);

    /// Throws unless the item is one of the three resources.
    void SetInfo(int itemType, int cost, const std::string& text);

    void Refresh();
    void SetOnClick(Action onClick) { _onClick = std::move(onClick); }

    /// Picks a look of the background, from 1.
    void SetBg(int index);

    /// It no longer follows the player's resources after this.
    void Dispose() override;

private:
    [[nodiscard]] bool CanPay() const;
    void Click() const;

    SpriteList& _bg;
    SpriteList& _icon;
    Text& _cost;
    Text& _text;
    UiEffect& _bgEff;
    int _itemType = 0;
    int _value = 0;
    Action _onClick;
    Subscriptions _events;
};
}

/*
 * Flips a two-state button at each tap and reports the new state. SetValue changes the state and
 * the look without calling the handler.
 */
#include "Game/UI/Items/SwitchButtonView.h"

#include "Frameworks/Velkor/Components/SpriteList.h"
#include "Frameworks/Velkor/UI/UIHelper.h"

namespace Game
{
SwitchButtonView::SwitchButtonView(SceneObject& sceneObject)
    : BaseBehaviour(sceneObject), _bg(Get<SpriteList>()), _active(Child("open")), _lock(Child("lock"))
{
    UIHelper::SetOnClick(GetTransform(), [this] {
        // First the state, then the handler, which so receives the new value.
        SetValue(!_on);
        Invoke(_onChange, _on);
    });
}

void SwitchButtonView::SetValue(bool on)
{
    _on = on;
    _bg.Use(on ? 1 : 2);
    _active.SetActive(on);
    _lock.SetActive(!on);
}
}

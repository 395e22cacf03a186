/*
 * Gives a button one click action, behind a time check whose state is shared by the buttons wired
 * here.
 */
#include "Frameworks/Velkor/UI/UIHelper.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"

namespace Velkor::UI
{
void UIHelper::SetOnClick(const Component& target, Action onclick)
{
    Button* button = target.TryGet<Button>();
    if (!button)
        return;
    button->OnClick.Clear();
    button->OnClick.Add([onclick = std::move(onclick)] {
        if (Time::RealElapsed() - _currentTime < DEBOUNCE)
            return;
        // Set before the action runs, so the action's own duration counts towards the wait.
        _currentTime = Time::RealElapsed();
        Invoke(onclick);
    });
}
}

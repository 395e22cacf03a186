#pragma once

#include "Engine/Scene/Transform.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor::UI
{
class UIHelper
{
public:
    /// After a click on any button wired here, all of them ignore clicks for this long, in real seconds.
    static constexpr float DEBOUNCE = 0.2f;

    /// Replaces the listeners of the button on the object of `target`. Without a button it does nothing.
    static void SetOnClick(const Component& target, Action onclick);

private:
    static inline float _currentTime = 0;
};
}

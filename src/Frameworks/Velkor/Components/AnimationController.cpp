/*
 * Dispatches clip events by name, either to a callback or to an animation, and exposes the
 * animation list as a described field.
 */
#include "Frameworks/Velkor/Components/AnimationController.h"

#include "Engine/Scene/Fields.h"

namespace Velkor
{
Animation* AnimationController::GetAnimation(int index) const
{
    return index >= 0 && index < std::ssize(Animations) ? Animations[index].Get() : nullptr;
}

void AnimationController::OnClipEvent(const ClipEvent& event)
{
    if (event.Name == "Send")
        Invoke(OnReceiveEvent, event.Argument);
    else if (event.Name == "PlayOther")
    {
        // The argument must begin with a number, or std::stoi throws; an index outside the list
        // does nothing.
        if (Animation* other = GetAnimation(std::stoi(event.Argument)))
            other->Play();
    }
    else if (Animation* own = TryGet<Animation>(); own && event.Name == "Play")
        own->Play(event.Argument);
}

void AnimationController::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("animations", Animations);
}
}

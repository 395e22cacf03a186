#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Clip.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor
{
/// Answers the clip events of its object: "Send" passes its argument on, "Play" starts the named clip here, and
/// "PlayOther" starts the animation of that index.
class AnimationController final : public Component, public ClipListener
{
public:
    std::function<void(const std::string& args)> OnReceiveEvent;
    std::vector<Ref<Animation>> Animations;

    /// From 0; null outside the list.
    [[nodiscard]] Animation* GetAnimation(int index) const;

    void OnClipEvent(const ClipEvent& event) override;
    void Describe(Fields& fields) override;
};
}

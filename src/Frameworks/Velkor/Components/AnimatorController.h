#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Clip.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor
{
/// Drives the animator on its object, and reports its "Send" events and the states that are named after a clip.
class AnimatorController final : public Script, public ClipListener
{
public:
    std::function<void(const std::string& args)> OnReceiveEvent;
    std::function<void(const std::string& previous, const std::string& state)> OnStateChange;

    void Play(std::string_view name) const { Get<Animator>().Play(name); }
    void SetTrigger(AnimatorKey trigger) const { Get<Animator>().SetTrigger(trigger); }
    [[nodiscard]] const std::string& GetCurState() const { return _state; }

    void OnClipEvent(const ClipEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Ref<Animator> _animator;
    std::string _state;
    std::vector<std::string> _states;
};
}

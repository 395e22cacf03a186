#pragma once

#include "Frameworks/Velkor/UI/BaseGroupView.h"

namespace Engine
{
class Slider;
class Text;
}

namespace Velkor::UI
{
/// A bar on the object's slider, in the slider's own units, with the optional caption "desc". It starts at 0.
class ProgressView final : public BaseGroupView
{
public:
    ProgressView(SceneObject& sceneObject, BaseUI* ui, bool standCanvas = true);

    [[nodiscard]] float GetMaxValue() const;
    void SetMaxValue(float max);

    void SetText(std::string txt);

    /// Runs when the bar arrives at a requested value of exactly 1.
    void SetFinishCallback(Action callback) { _callback = std::move(callback); }

    [[nodiscard]] float GetProgress() const;

    /// Moves the bar over `time` seconds, or at once with 0. It replaces any movement that is under way.
    void SetProgress(float value, float time);

    /// Adds to where the bar stands now, unless that is 1 or more.
    void IncreaseProgress(float value, float time);

    void Dispose() override { _callback = nullptr; }

private:
    void Arrive(float value) const;

    Ref<Slider> _slider;
    Ref<Text> _text;
    Action _callback;
};
}

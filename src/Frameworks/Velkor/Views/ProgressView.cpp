/*
 * Drives a slider either at once or through a tween, and both ways end in `Arrive`, which decides
 * whether the finish callback runs. The slider itself holds the progress, so reads during a tween
 * give the value on the way.
 */
#include "Frameworks/Velkor/Views/ProgressView.h"

#include "Engine/Animation/Tween.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace Velkor::UI
{
ProgressView::ProgressView(SceneObject& sceneObject, BaseUI* ui, bool standCanvas)
    : BaseGroupView(sceneObject, ui, standCanvas), _slider(Get<Slider>())
{
    if (const Transform* desc = Find("desc"))
        _text = desc->TryGet<Text>();
    _slider->SetValue(0);
}

float ProgressView::GetMaxValue() const
{
    return _slider->MaxValue();
}

void ProgressView::SetMaxValue(float max)
{
    _slider->SetMaxValue(max);
}

void ProgressView::SetText(std::string txt)
{
    if (_text)
        _text->SetText(std::move(txt));
}

float ProgressView::GetProgress() const
{
    return _slider->Value();
}

void ProgressView::SetProgress(float value, float time)
{
    // Without this an older tween would go on writing to the slider against the new value.
    Tween::Cancel(*_slider);
    if (time == 0)
    {
        _slider->SetValue(value);
        return Arrive(value);
    }

    const auto set = [slider = _slider](float now) { slider->SetValue(now); };
    Tween::Value(*_slider, GetProgress(), value, time, set).OnComplete([self = Ref(*this), value] {
        if (self)
            self->Arrive(value);
    });
}

void ProgressView::IncreaseProgress(float value, float time)
{
    // Builds on the value shown, not on a running tween's goal: adding 0.25 at 0.25, on the way to
    // 0.5, leaves the goal at 0.5.
    if (GetProgress() < 1)
        SetProgress(GetProgress() + value, time);
}

void ProgressView::Arrive(float value) const
{
    if (value == 1)
        Invoke(_callback);
}
}

#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CutOut.h"
#include "Frameworks/Velkor/Async/AsyncHandle.h"
#include "Game/Components/TypewriterEffect.h"
#include "Game/Data/Beans.h"
#include "Game/UI/DialogView.h"

namespace Game
{
/// A step of the tutorial: a bubble and, when the step is forced, a hand on the only thing that can be tapped.
///
/// Opened, as a rule through Guides.h, with {const TutorialBean* step, optional int sub-step, optional target, optional
/// float seconds}. The target is a Vector3 screen point when the step's mode is 1, and else a Ref<RectTransform>.
class GuideUI final : public BaseUI
{
public:
    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

        void Refresh(const TutorialBean& step, int subStep);
        void PointAt(const Vector3& screenPoint) const;
        void PointAt(RectTransform& target) const;
        void PointAtNothing() const { ShowForcedLayer(false); }

        /// The highlight around a point, which is a button.
        Transform& Mask = Child("Guide/mask");
        CanvasGroup& Shade = Child<CanvasGroup>("Guide/shade");

    private:
        void RefreshBubble(const TutorialBean& step, int subStep);
        void ShowForcedLayer(bool shown) const;

        CutOutFilter& _raycastFilter = Child<CutOutFilter>("Guide");
        CutOut& _rect = Child<CutOut>("Guide/rect");
        Transform& _hand = Child("hand");
        Transform& _tilt = _hand.Child("tilt");  ///< Its origin is the fingertip.
        const Vector3 _tiltRest = _tilt.LocalPosition();
        RectTransform& _handPicture = _tilt.Children().front()->GetRect();
        TypewriterEffect& _typewriter = Dialog().Child<TypewriterEffect>("desc");
        std::array<Transform*, 3> _pos = {&Safe().Child("bottom"), &Safe().Child("center"), &Safe().Child("top")};
    };

    /// Runs when the guide ends by its timer or by a tap on its highlight, but not when it is closed from outside.
    void SetCallback(Action callback) { _callback = std::move(callback); }

    /// Leaves the screen beneath undimmed for this step's first seconds. Touches are stopped all the same.
    void DelayShade(float seconds) { _shadeDelay = seconds; }

private:
    UIDescription GetDescription() const override { return DescribeScreen("Guide", UILayer::Guide); }
    void OnStart(const Args& /*args*/) override { _shadeDelay = 0; }
    void OnShow(const Args& args) override;
    void OnLateUpdate() override;
    void OnClose() override;
    void Finish();

    Action _callback;
    AsyncHandle _async;
    float _shadeDelay = 0;
};
}

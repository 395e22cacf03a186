#include "Game/UI/GuideUI.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Time.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/Sounds/SoundManager.h"
#include "Gameconfig/tutorial.pb.h"

namespace Game
{
namespace
{
constexpr int FORCED = 1;
constexpr int POINT_MODE = 1;
constexpr float UNFORCED_SECONDS = 3;

constexpr float HIGHLIGHT_START_SCALE = 3;
constexpr float HIGHLIGHT_END_SCALE = 0.5f;
constexpr float HIGHLIGHT_SECONDS = 0.5f;

/// How far into a control the fingertip reaches, as a share of its height.
constexpr float FINGERTIP_INSET = 0.15f;
}

void GuideUI::OnShow(const Args& args)
{
    const TutorialBean& step = *args.Get<const TutorialBean*>(0);
    const int subStep = args.GetOr<int>(1);
    if (args.Has(1))
        Role().SetSubGuide(subStep);

    View& view = *GetView<View>();
    view.Refresh(step, subStep);
    if (!args.Has(2))
        view.PointAtNothing();
    else if (step.mode() == POINT_MODE)
        view.PointAt(args.Get<Vector3>(2));
    else if (const auto& target = args.Get<Ref<RectTransform>>(2))
        view.PointAt(*target);
    else
        view.PointAtNothing();
    UIHelper::SetOnClick(view.Mask, [this] { Finish(); });

    const float usual = step.iscompulsory() != 0 ? static_cast<float>(step.time()) / 1000 : UNFORCED_SECONDS;
    _async.Cancel();
    if (const float seconds = args.GetOr<float>(3, usual); seconds > 0)
        _async = AsyncManager::Instance().WaitSeconds(seconds, [this] { Finish(); });
}

void GuideUI::OnLateUpdate()
{
    // The shade fades in over the last second of its delay.
    _shadeDelay -= Time::DeltaTime();
    if (const View* view = GetView<View>())
        view->Shade.Alpha = Clamp01(1 - _shadeDelay);
}

void GuideUI::OnClose()
{
    _async.Cancel();
    _callback = nullptr;
}

void GuideUI::Finish()
{
    Invoke(_callback);
    Close();
}

void GuideUI::View::Refresh(const TutorialBean& step, int subStep)
{
    RefreshBubble(step, subStep);

    const bool isForce = step.iscompulsory() == FORCED;
    const bool atPoint = step.mode() == POINT_MODE;
    ShowForcedLayer(isForce);
    Mask.SetActive(isForce && atPoint);
    _rect.SetActive(isForce && !atPoint);
    _raycastFilter.Target = atPoint ? nullptr : &_rect;

    if (!step.sound().empty())
        SoundManager::Instance().PlaySound(step.sound());
}

void GuideUI::View::RefreshBubble(const TutorialBean& step, int subStep)
{
    const bool speaks = subStep < step.text_size() && step.text(subStep).find_first_not_of(' ') != std::string::npos;
    Dialog().SetActive(speaks);
    if (!speaks)
        return;
    _typewriter.Clear();
    _typewriter.SetText(Localize(step.text(subStep)));
    Dialog().SetParent(_pos.at(step.location()));
}

void GuideUI::View::PointAt(const Vector3& screenPoint) const
{
    _hand.SetPosition(screenPoint);
    _hand.SetLocalScale(1);
    _tilt.SetLocalPosition(_tiltRest);
    Mask.SetPosition(screenPoint);
    Tween::Cancel(Mask);
    Mask.SetLocalScale(HIGHLIGHT_START_SCALE);
    Tween::Scale(Mask, Vector3(HIGHLIGHT_END_SCALE), HIGHLIGHT_SECONDS);
}

void GuideUI::View::PointAt(RectTransform& target) const
{
    _rect.FitTo(target);

    // The words that explain a control mostly stand above it, so the hand reaches up at it from below, unless the
    // screen ends first: then it reaches down, as the layout draws it. Its fingertip rests near the edge it comes
    // from, so that the control's own label and price stay in sight.
    const float handLength = _handPicture.WorldRect().Height();
    const bool roomBelow = target.Position().y - GetTransform().GetRect().WorldRect().Min.y > handLength;
    _hand.SetPosition(target.Position());
    _hand.SetLocalScale(Vector3(1, roomBelow ? -1 : 1, 1));
    const Rect bounds = target.WorldRect();
    const float inset = bounds.Height() * FINGERTIP_INSET;
    const float tip = roomBelow ? bounds.Min.y + inset : bounds.Max.y - inset;
    const float towardsTip = _hand.InverseTransformPoint({target.Position().x, tip, target.Position().z}).y;
    _tilt.SetLocalPosition({_tiltRest.x, towardsTip, _tiltRest.z});
}

void GuideUI::View::ShowForcedLayer(bool shown) const
{
    _raycastFilter.SetActive(shown);
    _hand.SetActive(shown);
}
}

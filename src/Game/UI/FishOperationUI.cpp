/*
 * Runs a timing game on two looping rotations. OnShow turns table values into an arc size and two
 * speeds, the view starts the tweens, and a press compares the angles and hands the verdict to
 * Finish.
 */
#include "Game/UI/FishOperationUI.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Random.h"
#include "Game/Data/DataManager.h"

namespace Game
{
namespace
{
constexpr float FULL_TURN = 360;
}

void FishOperationUI::OnShow(const Args& args)
{
    const DataManager& data = DataManager::Instance();
    const auto [greenPercent, moveSpeed] = data.GetPetQTEInfo(args.Get<int>(0));
    GetView<View>()->Refresh(greenPercent / 100.0f, moveSpeed, data.GetFishPointerSpeed());
}

void FishOperationUI::OnClose()
{
    _callback = nullptr;
    if (const View* view = GetView<View>())
        view->Stop();
}

void FishOperationUI::Finish(bool caught)
{
    // Must come before Close, because OnClose drops the callback.
    Invoke(_callback, caught);
    Close();
}

void FishOperationUI::View::OnCreate()
{
    UIHelper::SetOnClick(Child("btn"), [this] { static_cast<FishOperationUI*>(Ui())->Finish(IsPointerInArc()); });
}

void FishOperationUI::View::Refresh(float angleRatio, float roundSpeed, float pointerSpeed)
{
    // A repeated showing would otherwise add new loops to those still running.
    Stop();
    _angle = angleRatio * FULL_TURN;
    _round.FillAmount = angleRatio;

    _round.GetTransform().SetLocalRotation(Random::Range(0.0f, FULL_TURN));
    _pointer.SetLocalRotation(0);
    // The duration is one full turn over the speed, so 90 degrees a second takes 4 seconds.
    // Neither speed may be 0.
    Tween::RotateBy(_round.GetTransform(), FULL_TURN, FULL_TURN / roundSpeed).Loop();
    Tween::RotateBy(_pointer, -FULL_TURN, FULL_TURN / pointerSpeed).Loop();
}

void FishOperationUI::View::Stop() const
{
    Tween::Cancel(_round);
    Tween::Cancel(_pointer);
}

bool FishOperationUI::View::IsPointerInArc() const
{
    // A ratio of 0.25 makes the arc 90 degrees; with the ring at 200 and the pointer at 150, the
    // difference of 50 is a hit.
    return WrapDegrees(_round.GetTransform().LocalRotation() - _pointer.LocalRotation()) <= _angle;
}
}

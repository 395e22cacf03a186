#include "Game/UI/HintsUI.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Layout.h"

namespace Game
{
namespace
{
/// Between the bubble and the canvas's edge, so that a hint at the side of the screen does not touch it.
constexpr float EDGE_MARGIN = 24;

/// How the bubble lies on one side of its anchor.
struct Side
{
    int Axis;  ///< Along which it stands off the anchor: 0 is x.
    float Sign;
    float ArrowRotation;
};

Side SideOf(HintsUI::Dir dir)
{
    switch (dir)
    {
    case HintsUI::Dir::Left: return {0, -1, 90};
    case HintsUI::Dir::Right: return {0, 1, -90};
    case HintsUI::Dir::Bottom: return {1, -1, 180};
    default: return {1, 1, 0};
    }
}
}

void HintsUI::OnShow(const Args& args)
{
    View& view = *GetView<View>();
    view.SetText(args.Get<std::string>(2), args.Get<std::string>(3));
    view.Place(args.Get<Vector3>(0), args.Get<float>(1), args.GetOr<Dir>(4, Dir::None));
}

void HintsUI::View::SetText(std::string title, std::string text)
{
    _title.SetText(std::move(title));
    _desc.SetText(std::move(text));
    Layout::Rebuild(Dialog());
    _halfSize = Dialog().Size() / 2.0f;
}

void HintsUI::View::Place(const Vector3& anchor, float offset, Dir dir) const
{
    const Vector3 point = GetTransform().InverseTransformPoint(anchor);
    const auto [axis, sign, rotation] = SideOf(dir == Dir::None ? RoomiestSide(point) : dir);

    Vector3 bubble = point;
    Vector3 arrow{0};
    bubble[axis] += sign * (offset + _halfSize[axis] + _arrow.Width());
    arrow[axis] = -sign * (_halfSize[axis] + _arrow.Size()[axis] / 2);

    // The bubble slides along the anchor to stay on the canvas, and the arrow slides back to keep pointing at it.
    const int along = 1 - axis;
    const float limit = _halfCanvasSize[along] - _halfSize[along] - EDGE_MARGIN;
    bubble[along] = point[along] > limit ? limit : std::max(point[along], -limit);
    arrow[along] = point[along] - bubble[along];

    Dialog().SetLocalPosition(bubble);
    _arrow.SetLocalPosition(arrow);
    _arrow.SetLocalRotation(rotation);
}

HintsUI::Dir HintsUI::View::RoomiestSide(Vector2 point) const
{
    const auto room = [&](Dir dir) {
        const Side side = SideOf(dir);
        return _halfCanvasSize[side.Axis] - side.Sign * point[side.Axis] - _halfSize[side.Axis];
    };
    const float most = std::max({room(Dir::Left), room(Dir::Top), room(Dir::Right), room(Dir::Bottom)});
    for (const Dir dir : {Dir::Left, Dir::Bottom, Dir::Right})
        if (most - room(dir) < 1)
            return dir;
    return Dir::Top;
}

void HintsUI::View::OnUpdate()
{
    if (!Input::Touches().empty() && Input::Touches().front().Phase == TouchPhase::Began)
        Close();
}
}

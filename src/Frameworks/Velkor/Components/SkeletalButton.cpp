/*
 * Switches the figure between its idle and pressed clips as the pointer goes down and up, and
 * raises the click at release.
 */
#include "Frameworks/Velkor/Components/SkeletalButton.h"

#include "Engine/Animation/SkeletonGraphic.h"

namespace Velkor::UI
{
namespace
{
constexpr std::string_view IDLE = "Idle";
constexpr std::string_view PRESSED = "Enter";
}

void SkeletalButton::OnCreate()
{
    Get<SkeletonGraphic>().Play(IDLE, true);
}

void SkeletalButton::OnPointerDown(const PointerEvent& /*event*/)
{
    Get<SkeletonGraphic>().Play(PRESSED, false);
}

void SkeletalButton::OnPointerUp(const PointerEvent& /*event*/)
{
    Get<SkeletonGraphic>().Play(IDLE, true);
    // The idle clip is started first, so a clip that a click handler plays is not replaced by it.
    OnClick();
}

void SkeletalButton::Validate() const
{
    // Only the lookup of each clip matters here; its length is dropped.
    for (const std::string_view clip : {IDLE, PRESSED})
        std::ignore = Get<SkeletonGraphic>().ClipLength(clip);
}
}

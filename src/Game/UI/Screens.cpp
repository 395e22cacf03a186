/*
 * Turns a template path and a few flags into the description that a screen is opened by.
 */
#include "Game/UI/Screens.h"

namespace Game
{
UIDescription DescribeScreen(std::string_view layout, UILayer layer, ScreenFlags flags)
{
    // Without a slash `rfind` returns npos, and npos + 1 wraps to 0, so "Shop" stays whole.
    return {.Name = std::string(layout.substr(layout.rfind('/') + 1)),
            .ABName = fmt::format("Canvases/Prefabs/{}.template", layout),
            .Layer = layer,
            .IsFull = flags.IsFull,
            .BlackMask = flags.BlackMask,
            .CloseOnClickBlack = flags.CloseOnClickBlack,
            .IsGlobe = flags.IsGlobe};
}
}

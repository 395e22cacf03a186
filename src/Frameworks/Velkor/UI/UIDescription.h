#pragma once

#include <string>

namespace Velkor::UI
{
/// Lowest first. Within a layer the screen shown last is on top.
enum class UILayer
{
    Under,
    Normal,
    Layout1,
    Dialog,
    Guide,
    ResAni,
    Mask,
    Tip,
    Top,
};

struct UIDescription
{
    std::string Name;    ///< Of the template.
    std::string ABName;  ///< Of the archive that holds it.
    UILayer Layer = UILayer::Under;
    bool IsFull = false;             ///< It covers the display, so the screens below it are hidden.
    bool BlackMask = false;          ///< The view's child "mask", or one made for it, lies behind its content.
    bool CloseOnClickBlack = false;  ///< Only with `BlackMask`.
    bool IsGlobe = false;            ///< It stays open when all screens are closed.
};
}

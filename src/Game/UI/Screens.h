#pragma once

#include "Frameworks/Velkor/UI/CanvasManager.h"
#include "Frameworks/Velkor/UI/UIHelper.h"
#include "Game/Common.h"
#include "Game/Localization/LocalizationManager.h"

// What every screen needs, and whoever opens one.
namespace Game
{
/// See `UIDescription`.
struct ScreenFlags
{
    bool IsFull = false;
    bool BlackMask = false;
    bool CloseOnClickBlack = false;
    bool IsGlobe = false;
};

/// `layout` is the template's path below "Canvases/Prefabs/":
///
///     return DescribeScreen("Battle/BattleTips", UILayer::Dialog, {.BlackMask = true});
[[nodiscard]] UIDescription DescribeScreen(std::string_view layout, UILayer layer, ScreenFlags flags = {});

/// Always plays the show animation. The screen is returned at once, perhaps before it has a view.
template <std::derived_from<BaseUI> T>
T& OpenUI(Args args = {})
{
    return CanvasManager::Instance().Open<T>(std::move(args));
}

/// Null unless the screen is open.
template <std::derived_from<BaseUI> T>
[[nodiscard]] T* GetUI()
{
    return CanvasManager::Instance().GetUI<T>();
}

/// Does nothing unless the screen is open.
template <std::derived_from<BaseUI> T>
void CloseUI()
{
    if (T* ui = GetUI<T>())
        ui->Close();
}

/// The text of a key in the current language: `Localize("LEVEL_FORMAT", level)`.
[[nodiscard]] std::string Localize(std::string_view key, const auto&... args)
{
    return LocalizationManager::Instance().GetText(key, args...);
}
}

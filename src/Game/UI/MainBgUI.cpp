#include "Game/UI/MainBgUI.h"

namespace Game
{
void MainBgUI::View::OnCreate()
{
    // The picture has the design's shape, and grows until it covers a screen of any other.
    const Vector2 design = CanvasManager::Instance().GetDesignResolution();
    const Vector2 screen = CanvasManager::Instance().GetScreenResolution();
    const float designAspect = design.x / design.y;
    const float screenAspect = screen.x / screen.y;
    Child("BgUI").SetLocalScale(std::max(designAspect / screenAspect, screenAspect / designAspect));
}
}

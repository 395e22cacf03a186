#pragma once

namespace Engine
{
class Button;
class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class CutOut;
class CutOutFilter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class Raycaster;
class RectMask;
class Transform;
class UiEffect;

/// The enabled components of one object that matter to the walks of a canvas, sorted out in one cheap pass.
struct UiParts
{
    explicit UiParts(const Transform& object);

    bool HasDisabledCanvas = false;
    Engine::Button* Button = nullptr;
    Engine::Canvas* Canvas = nullptr;
    Engine::CutOut* CutOut = nullptr;
    Engine::Graphic* Graphic = nullptr;
    Engine::Mask* Mask = nullptr;
    Engine::Raycaster* Raycaster = nullptr;
    Engine::RectMask* RectMask = nullptr;
    CanvasGroup* Group = nullptr;
    ContentSizeFitter* Fitter = nullptr;
    CutOutFilter* Filter = nullptr;
    LayoutElement* Element = nullptr;
    LayoutGroup* Layout = nullptr;
    UiEffect* Effect = nullptr;

    /// Whether a walk that began at the canvas `layer` leaves this object out.
    [[nodiscard]] bool LiesOutside(const Engine::Canvas& layer) const;
};
}

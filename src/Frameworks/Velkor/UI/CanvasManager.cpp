/*
 * Opens screens by class, reuses closed ones, and decides where each view lies among its siblings
 * and which screens are visible. `_screens` owns every screen made here, while the lists of open
 * and recycled screens only point to them. Opening registers the screen and calls `Show`;
 * `AfterOpenUI`, handed to the screen as a callback, then places the view by layer and ID and
 * hides what a full screen covers. Closing walks the same order downwards to show those screens
 * again.
 */
#include "Frameworks/Velkor/UI/CanvasManager.h"

#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

#include <ranges>

namespace Velkor::UI
{
namespace
{
constexpr Color MASK_COLOR = Color::BLACK.WithAlpha(0.3f);

// The ID counts only when the layers are equal: layer Normal with ID 9 lies below layer Dialog
// with ID 2. The order is strict, so a screen never lies below itself and stays out of its own
// `GetUnderGroups`.
bool LiesBelow(const BaseUI* lower, const BaseUI* upper)
{
    return std::pair(lower->Description().Layer, lower->ID()) < std::pair(upper->Description().Layer, upper->ID());
}

// With both offsets zero the rect spans exactly the given fractions of its parent, and so follows
// the parent's size.
RectTransform& SetFullRectTransform(RectTransform& rect, const Rect& anchors = {Vector2(0), Vector2(1)})
{
    rect.SetAnchors(anchors.Min, anchors.Max);
    rect.SetOffsets(Vector2(0), Vector2(0));
    rect.SetLocalRotation(0);
    rect.SetLocalScale(1);
    return rect;
}

RectTransform& CreateFullRect(std::string name, Transform& parent, int siblingIndex)
{
    RectTransform& rect = SceneObject::CreateRect(std::move(name), &parent).Get<RectTransform>();
    rect.SetSiblingIndex(siblingIndex);
    return SetFullRectTransform(rect);
}
}

// The index is at least 1 because `GetHUD` starts from one less, which must not be negative. It
// reads `_rootTransform`, so that member has to stay declared before it.
CanvasManager::CanvasManager(SceneObject& sceneObject, SceneObject& canvas)
    : Manager(sceneObject), _rootTransform(canvas.GetTransform()),
      _initSiblingIndex(std::max(_rootTransform->ChildCount(), 1))
{
    InitResolution();
}

void CanvasManager::InitResolution()
{
    const Rect safeArea = Screen::SafeArea();
    Log::Info("safe area : (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", safeArea.Min.x, safeArea.Min.y,
              safeArea.Width(), safeArea.Height());

    const Vector2 size = _screenResolution = Screen::Size();
    _designResolution = _rootTransform->Get<CanvasScaler>().ReferenceResolution;
    // The smaller ratio lets the whole design fit. A 1920x1080 design on a 2400x1080 screen gives
    // min(1.25, 1) = 1, and a canvas of 2400x1080 units.
    _canvasScale = std::min(size.x / _designResolution.x, size.y / _designResolution.y);
    _canvasResolution = size / _canvasScale;

    // The size divides twice, so the insets shrink by the canvas scale. The layouts are drawn for that.
    _safeAnchors.Min = _canvasResolution * safeArea.Min / size / size;
    // The inset is measured back from the far edge, so a safe area that reaches this edge gives an
    // anchor of 1.
    _safeAnchors.Max = 1.0f - _canvasResolution * (size - safeArea.Max) / size / size;
}

BaseUI* CanvasManager::FindOfClass(const Screens& screens, const std::type_info& type)
{
    // `typeid(*ui)` gives the dynamic class, so a screen of a derived class does not match. The
    // casts in the templates of the header rely on this.
    const auto found = std::ranges::find_if(screens, [&](const BaseUI* ui) { return typeid(*ui) == type; });
    return found == screens.end() ? nullptr : *found;
}

BaseUI& CanvasManager::Open(const std::type_info& type, std::unique_ptr<BaseUI> (*makeScreen)(),
                            BaseUI::ViewFactory makeView, bool forcePlayShowAni, Args args)
{
    // Looking in both lists before making anything is what keeps a single usable screen for each
    // class.
    BaseUI* ui = FindOfClass(_openUIs, type);
    const bool wasOpen = ui != nullptr;
    if (!ui)
        ui = FindOfClass(_recycleUIs, type);
    if (!ui)
    {
        // A screen without a description fails here, before it can upset the stacking of the others.
        std::unique_ptr<BaseUI> made = makeScreen();
        std::ignore = made->Description();
        ui = _screens.emplace_back(std::move(made)).get();
        ui->Init(*_rootTransform, std::bind_front(&CanvasManager::AfterOpenUI, this));
    }
    // This comes before `Show`, so that `GetUI` finds the screen while its view is still loading.
    if (!wasOpen)
        Register(*ui);

    args.SetReceiver(type);
    // A screen that is open already gets a new ID too, and with it the top place in its layer.
    ui->Show(++_increaseID, forcePlayShowAni || !wasOpen, args, makeView);
    return *ui;
}

void CanvasManager::CloseAll()
{
    // The loop runs over a copy, since a screen that closes can leave `_openUIs` through
    // `Unregister`.
    for (BaseUI* ui : Screens(_openUIs))
        if (!ui->Description().IsGlobe)
            ui->Close();
}

RectTransform& CanvasManager::GetHUD(const std::string& name)
{
    // An unknown name gets an empty entry here, which the test below then fills.
    Ref<RectTransform>& hud = _huds[name];
    if (!hud)
        hud = CreateFullRect(name, *_rootTransform, BeneathViews(_initSiblingIndex - 1));
    return *hud;
}

RectTransform& CanvasManager::CreateMask(Transform& parent) const
{
    RectTransform& mask = CreateFullRect("mask", parent, 0);
    mask.Owner().Add<Image>().Tint = MASK_COLOR;
    mask.Owner().Add<Button>();
    return mask;
}

void CanvasManager::AdjustSafeArea(RectTransform* safe) const
{
    if (safe)
        SetFullRectTransform(*safe, _safeAnchors);
}

void CanvasManager::Dispose()
{
    _updateList.Dispose();
    // The copy keeps the loop valid if `Destroy` erases from `_recycleUIs` meanwhile.
    for (BaseUI* ui : Screens(_recycleUIs))
        ui->Dispose();
}

bool CanvasManager::IsOpen(const BaseUI& ui) const
{
    return std::ranges::find(_openUIs, &ui) != _openUIs.end();
}

void CanvasManager::Register(BaseUI& ui)
{
    std::erase(_recycleUIs, &ui);
    _openUIs.push_back(&ui);
    _updateList.Add(&ui);
}

void CanvasManager::Unregister(BaseUI& ui)
{
    // A screen that is not open is left alone, so a second call cannot put it into `_recycleUIs`
    // twice.
    if (std::erase(_openUIs, &ui) == 0)
        return;
    _updateList.Withdraw(&ui);
    _recycleUIs.push_back(&ui);
}

// `Unregister` moves an open screen to the recycled list, so the last erase is needed in both
// cases. The object stays in `_screens`, but `Open` no longer finds it and makes a new one for its
// class.
void CanvasManager::Destroy(BaseUI& ui)
{
    if (IsOpen(ui))
    {
        Unregister(ui);
        RefreshVisibleOnClose(ui);
    }
    std::erase(_recycleUIs, &ui);
}

CanvasManager::Screens CanvasManager::GetUnderGroups(const BaseUI& ui) const
{
    Screens under;
    std::ranges::copy_if(_openUIs, std::back_inserter(under),
                         [&](const BaseUI* other) { return other->IsReady() && LiesBelow(other, &ui); });
    std::ranges::sort(under, LiesBelow);
    return under;
}

bool CanvasManager::IsCovered(const BaseUI& ui) const
{
    // Screens without a view count as well, so one opened beneath a full screen that is still
    // loading starts hidden.
    return std::ranges::any_of(_openUIs, [&](const BaseUI* other) { return Covers(*other) && LiesBelow(&ui, other); });
}

int CanvasManager::BeneathViews(int index) const
{
    // This goes through `_screens` rather than `_openUIs`, so the views of recycled screens count
    // too. An index of 3 with views at 2 and 5 gives 2.
    for (const auto& ui : _screens)
        if (ui->IsReady() && !ui->_isDisposed)
            index = std::min(index, ui->GetSiblingIndex());
    return index;
}

void CanvasManager::AfterOpenUI(BaseUI& ui)
{
    Reorder(ui);
    RefreshVisibleOnOpen(ui);
}

void CanvasManager::Reorder(BaseUI& ui)
{
    if (const Screens under = GetUnderGroups(ui); !under.empty())
    {
        const int highest = under.back()->GetSiblingIndex();
        // Moving a view up shifts the siblings it passes down by one. From 2, with the highest at
        // 5, that neighbour slides to 4 and 5 is the place just above it. From 8 the neighbour
        // stays at 5, so the place is 6.
        ui.SetSiblingIndex(highest < ui.GetSiblingIndex() ? highest + 1 : highest);
        return;
    }

    // HUD roots may have come, and the canvas's own children gone, since the first index was taken.
    int lowest = _initSiblingIndex;
    for (const auto& [name, hud] : _huds)
        if (hud)
            lowest = std::max(lowest, hud->SiblingIndex() + 1);
    // With a first index of 3 and HUD roots at 2 and 3, `lowest` is 4 by now; a view that lies
    // lower still brings it down.
    ui.SetSiblingIndex(BeneathViews(lowest));
}

void CanvasManager::RefreshVisibleOnOpen(BaseUI& ui)
{
    // A screen that opens covered hides nothing itself, since whatever covers it already governs
    // the screens below.
    ui.SetVisible(!IsCovered(ui));
    if (!ui.IsVisible())
        return;

    Screens stack = GetUnderGroups(ui);
    stack.push_back(&ui);
    bool covered = false;
    // From the top down, screens keep their state until a visible one covers the rest. Nothing is
    // made visible here.
    for (BaseUI* screen : std::views::reverse(stack))
    {
        if (covered)
            screen->SetVisible(false);
        else
            covered = screen->IsVisible() && Covers(*screen);
    }
}

void CanvasManager::RefreshVisibleOnClose(const BaseUI& ui)
{
    // A full screen that is still loading has kept hidden whatever was opened below it meanwhile.
    const bool covers = ui.IsReady() ? ui.IsVisible() : !IsCovered(ui);
    if (!covers || !ui.Description().IsFull)
        return;

    // `ui` may still be in `_openUIs` or have left it already; the result is the same, as it is
    // not part of its own group.
    const Screens under = GetUnderGroups(ui);
    for (BaseUI* screen : std::views::reverse(under))
    {
        screen->SetVisible(true);
        // The next full screen is shown, but what lies beneath it stays hidden.
        if (screen->Description().IsFull)
            break;
    }
}
}

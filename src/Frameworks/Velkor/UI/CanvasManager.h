#pragma once

#include "Frameworks/Velkor/Behaviour/Manager.h"
#include "Frameworks/Velkor/UI/BaseUI.h"
#include "Frameworks/Velkor/_Common/IterateList.h"

#include <map>

namespace Velkor::UI
{
/// Owns the screens, one of each class, and stacks their views under the root canvas by layer and order of opening.
class CanvasManager final : public Manager<CanvasManager>
{
public:
    /// `CanvasManager::Init(sceneObject, canvas)` makes the one manager; `canvas` is the root canvas's object.
    CanvasManager(SceneObject& sceneObject, SceneObject& canvas);

    /// Shows the screen, on top of its layer: `Open<HintsUI>({point, title})`. The screen is returned at once; on its
    /// first opening its view follows some frames later.
    template <std::derived_from<BaseUI> T, std::derived_from<BaseUI::View> TView = typename T::View>
    T& Open(Args args = {})
    {
        return Open<T, TView>(true, std::move(args));
    }

    /// Without `forcePlayShowAni`, a screen that is open already skips its show animation.
    template <std::derived_from<BaseUI> T, std::derived_from<BaseUI::View> TView = typename T::View>
    T& Open(bool forcePlayShowAni, Args args)
    {
        const auto makeScreen = []() -> std::unique_ptr<BaseUI> { return std::make_unique<T>(); };
        const auto makeView = [](SceneObject& object, BaseUI* ui) -> std::unique_ptr<BaseUI::View> {
            return BaseGroupView::Create<TView>(object, ui);
        };
        return static_cast<T&>(Open(typeid(T), makeScreen, makeView, forcePlayShowAni, std::move(args)));
    }

    /// The screen of exactly that class while it is open, which includes loading and closing.
    template <std::derived_from<BaseUI> T>
    [[nodiscard]] T* GetUI() const
    {
        return static_cast<T*>(FindOfClass(_openUIs, typeid(T)));
    }

    /// Closes every screen that is not global, in the order in which they were opened.
    void CloseAll();

    /// A root that fills the canvas beneath every screen. It is made on first request.
    RectTransform& GetHUD(const std::string& name);

    /// A dark first child that fills `parent` and swallows clicks.
    RectTransform& CreateMask(Transform& parent) const;

    void AdjustSafeArea(RectTransform* safe) const;

    /// Pixels for each canvas unit.
    [[nodiscard]] float GetCanvasScale() const { return _canvasScale; }
    [[nodiscard]] Vector2 GetScreenResolution() const { return _screenResolution; }
    [[nodiscard]] Vector2 GetCanvasResolution() const { return _canvasResolution; }
    [[nodiscard]] Vector2 GetDesignResolution() const { return _designResolution; }

    /// The manager's share of closing and of hiding, without the screen's hooks. `BaseUI::Close` does it all.
    void Close(BaseUI& ui) { RefreshVisibleOnClose(ui); }
    void Hide(BaseUI& ui) { Unregister(ui); }

    void Update() override { _updateList.Update(); }
    void LateUpdate() override { _updateList.LateUpdate(); }
    void Dispose() override;

private:
    friend class BaseUI;

    using Screens = std::vector<BaseUI*>;

    [[nodiscard]] static BaseUI* FindOfClass(const Screens& screens, const std::type_info& type);

    BaseUI& Open(const std::type_info& type, std::unique_ptr<BaseUI> (*makeScreen)(), BaseUI::ViewFactory makeView,
                 bool forcePlayShowAni, Args args);
    void InitResolution();

    [[nodiscard]] bool IsOpen(const BaseUI& ui) const;
    void Register(BaseUI& ui);
    void Unregister(BaseUI& ui);
    void Destroy(BaseUI& ui);

    /// The open screens below `ui` that have a view, lowest first.
    [[nodiscard]] Screens GetUnderGroups(const BaseUI& ui) const;
    [[nodiscard]] bool IsCovered(const BaseUI& ui) const;

    /// A full screen hides what lies below it until it starts closing; its close shows them again.
    [[nodiscard]] static bool Covers(const BaseUI& ui) { return ui.Description().IsFull && !ui._isClosing; }

    /// `index`, or less where that is needed to lie beneath the view of every screen.
    [[nodiscard]] int BeneathViews(int index) const;

    void AfterOpenUI(BaseUI& ui);
    void Reorder(BaseUI& ui);
    void RefreshVisibleOnOpen(BaseUI& ui);
    void RefreshVisibleOnClose(const BaseUI& ui);

    Ref<Transform> _rootTransform;
    std::vector<std::unique_ptr<BaseUI>> _screens;
    LateUpdateList<BaseUI> _updateList;
    Screens _openUIs;
    Screens _recycleUIs;
    std::map<std::string, Ref<RectTransform>> _huds;
    int _initSiblingIndex;
    int64_t _increaseID = 0;

    Vector2 _designResolution{0};
    Vector2 _screenResolution{0};
    Vector2 _canvasResolution{0};
    float _canvasScale = 1;
    Rect _safeAnchors;
};
}

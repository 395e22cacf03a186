#pragma once

#include "Frameworks/Velkor/Behaviour/BaseBehaviour.h"

namespace Engine
{
class Canvas;
}

namespace Velkor::UI
{
class BaseUI;

/// A part of a screen, stepped and shown with its parent view. It hides by disabling its canvas and its animated
/// parts: its objects stay active.
///
/// A subclass inherits the constructor. Children and sub-views can be taken in its member initialisers; whatever needs
/// the finished object goes into `OnCreate`.
class BaseGroupView : public BaseBehaviour
{
public:
    /// Views are made with `Create` or `RegisterView`. With `standCanvas` the view gets a canvas of its own.
    BaseGroupView(SceneObject& sceneObject, BaseUI* ui, bool standCanvas = true);

    /// A view that nothing steps or hides but its holder. `ui` may be null.
    template <std::derived_from<BaseGroupView> T, class... Rest>
    [[nodiscard]] static std::unique_ptr<T> Create(SceneObject& sceneObject, BaseUI* ui, Rest&&... rest)
    {
        auto view = std::make_unique<T>(sceneObject, ui, std::forward<Rest>(rest)...);
        static_cast<BaseGroupView&>(*view).Build();
        return view;
    }

    /// Makes a sub-view, which this view owns. Register no later than in `OnCreate`, so that the sub-view's animated
    /// parts are left to it.
    template <std::derived_from<BaseGroupView> T>
    T& RegisterView(Transform& root)
    {
        std::unique_ptr<T> view = Create<T>(root.Owner(), _ui);
        T& registered = *view;
        _subViews.push_back(std::move(view));
        return registered;
    }

    /// Hands the sub-view over to the caller; null when it is none of this view's.
    std::unique_ptr<BaseGroupView> UnregisterView(const BaseGroupView& view);

    virtual void SetVisible(bool visible);

    void Update() override;
    void LateUpdate() override;

    /// The screen; null for a view that stands alone.
    [[nodiscard]] BaseUI* Ui() const { return _ui; }

protected:
    virtual void OnCreate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}

    /// Takes in the enabled animators, animations, particles and canvases of a tree that was added after creation.
    void InsertChild(const Transform& child);
    void DeleteChild(const Transform& child);

private:
    void Build();
    void ForEachPart(const Transform& root, const std::function<void(Component&)>& visit) const;
    void ForEachSubView(const std::function<void(BaseGroupView&)>& visit) const;

    BaseUI* _ui;
    bool _standCanvas;
    Ref<Canvas> _canvas;
    std::vector<std::unique_ptr<BaseGroupView>> _subViews;
    std::vector<Ref<Component>> _parts;
};
}

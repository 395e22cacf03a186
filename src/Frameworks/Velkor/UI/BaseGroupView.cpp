/*
 * Hides and shows a tree of views by switching their canvases and animated parts. `Build` runs
 * `OnCreate`, then gives the view a canvas if it needs one and records its parts. From then on
 * `SetVisible`, `Update` and `LateUpdate` work on the view and are passed on to its sub-views,
 * which it owns until `UnregisterView`.
 */
#include "Frameworks/Velkor/UI/BaseGroupView.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiParticles.h"

namespace Velkor::UI
{
namespace
{
template <class... Kinds>
bool IsAnyOf(const Component& component)
{
    // Classes derived from one of the kinds match too.
    return (dynamic_cast<const Kinds*>(&component) || ...);
}
}

BaseGroupView::BaseGroupView(SceneObject& sceneObject, BaseUI* ui, bool standCanvas)
    : BaseBehaviour(sceneObject), _ui(ui), _standCanvas(standCanvas)
{
}

void BaseGroupView::Build()
{
    OnCreate();
    if (!_standCanvas)
        return;

    SceneObject& object = GetSceneObject();
    _canvas = object.TryGet<Canvas>();
    if (_canvas)
        return;
    _canvas = object.Add<Canvas>();
    object.GetOrAdd<Raycaster>();
    InsertChild(GetTransform());
}

std::unique_ptr<BaseGroupView> BaseGroupView::UnregisterView(const BaseGroupView& view)
{
    const auto found = std::ranges::find(_subViews, &view, &std::unique_ptr<BaseGroupView>::get);
    if (found == _subViews.end())
        return nullptr;
    // Moved out first: erasing the entry as it stood would delete the view.
    std::unique_ptr<BaseGroupView> unregistered = std::move(*found);
    _subViews.erase(found);
    return unregistered;
}

void BaseGroupView::SetVisible(bool visible)
{
    // A sub-view that was hidden on its own is shown again with its parent.
    ForEachSubView([visible](BaseGroupView& view) { view.SetVisible(visible); });
    for (const Ref<Component>& part : _parts)
        if (part)
            part->SetEnabled(visible);
    if (_canvas)
        _canvas->SetEnabled(visible);
}

void BaseGroupView::Update()
{
    OnUpdate();
    ForEachSubView(&BaseGroupView::Update);
}

void BaseGroupView::LateUpdate()
{
    OnLateUpdate();
    ForEachSubView(&BaseGroupView::LateUpdate);
}

void BaseGroupView::InsertChild(const Transform& child)
{
    ForEachPart(child, [this](Component& part) {
        // `SetVisible(true)` enables whatever is recorded, so a part that is off now is left out
        // and stays off.
        if (part.IsEnabled())
            _parts.emplace_back(part);
    });
}

void BaseGroupView::DeleteChild(const Transform& child)
{
    ForEachPart(child, [this](Component& part) { std::erase(_parts, Ref(part)); });
}

void BaseGroupView::ForEachPart(const Transform& root, const std::function<void(Component&)>& visit) const
{
    for (const auto& component : root.Owner().Components())
        if (IsAnyOf<Animator, Animation, UiParticles, Canvas>(*component))
            visit(*component);

    // The walk stops at a sub-view's root: with two children, the second of them a sub-view, the
    // first one's tree is visited and nothing of the second's.
    for (const Transform* child : root.Children())
        if (std::ranges::none_of(_subViews, [child](const auto& view) { return &view->GetTransform() == child; }))
            ForEachPart(*child, visit);
}

void BaseGroupView::ForEachSubView(const std::function<void(BaseGroupView&)>& visit) const
{
    // A sub-view's hook may register another.
    for (size_t i = 0; i < _subViews.size(); ++i)
        visit(*_subViews[i]);
}
}

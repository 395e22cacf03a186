/*
 * Builds, copies, switches and retires trees of objects. A new tree has no holder and so stays
 * inactive until Place hands it to a parent and refreshes it. Each object keeps its own switch,
 * `_active`, and a derived `_activeInHierarchy` that also depends on the objects above it. Retire
 * has to come before deletion, as the destructor here just empties references and frees the
 * components.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine
{
namespace
{
/// The components of the object, and of all below it that follow its active state.
void CollectFollowers(const SceneObject& object, std::vector<Component*>& components)
{
    for (const auto& component : object.Components())
        components.push_back(component.get());
    for (const Transform* child : object.GetTransform().Children())
        if (child->IsActive())
            CollectFollowers(child->Owner(), components);
}
}

SceneObject& SceneObject::Create(std::string name, Transform* parent)
{
    return Place(CreateDetached(std::move(name), false), parent);
}

SceneObject& SceneObject::CreateRect(std::string name, Transform* parent)
{
    return Place(CreateDetached(std::move(name), true), parent);
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name, bool withRect)
{
    std::unique_ptr<SceneObject> object(new SceneObject);
    object->Name = std::move(name);
    object->_transform = withRect ? &object->Add<RectTransform>() : &object->Add<Transform>();
    return object;
}

SceneObject::~SceneObject()
{
    Expire();
    for (const auto& component : _components)
        component->Expire();
    // Freed from the back, so the transform, which was added first, goes last; its destructor
    // deletes the child objects.
    while (!_components.empty())
        _components.pop_back();
}

SceneObject& SceneObject::Instantiate(Transform* parent) const
{
    // Fields are copied once the whole tree exists, because the map must already know every copy
    // that a reference may lead to. The copy is placed last, so hooks find it filled in.
    ComponentPairs pairs;
    std::unique_ptr<SceneObject> tree = CopyTree(pairs);

    const CopyMap copies(pairs.begin(), pairs.end());
    for (const auto& [original, copy] : pairs)
        Fields::Of(*copy).CopyFrom(Fields::Of(*original), copies);
    return Place(std::move(tree), parent);
}

void SceneObject::Destroy()
{
    SceneManager::DestroyLater(*_transform);
}

std::string SceneObject::Path() const
{
    const Transform* parent = _transform->Parent();
    return parent ? parent->Owner().Path() + "/" + Name : Name;
}

void SceneObject::SetActive(bool active)
{
    _active = active;
    RefreshActive();
}

Component& SceneObject::Add(Component::Factory factory)
{
    Component& component = *_components.emplace_back(factory());
    component._owner = this;
    component._factory = factory;
    component.Refresh();
    return component;
}

SceneObject& SceneObject::Place(std::unique_ptr<SceneObject> object, Transform* parent)
{
    SceneObject& placed = *object;
    (parent ? *parent : SceneManager::ActiveScene().TopLevel()).Adopt(std::move(object));
    placed.RefreshActive();
    return placed;
}

std::unique_ptr<SceneObject> SceneObject::CopyTree(ComponentPairs& originalsAndCopies) const
{
    std::unique_ptr<SceneObject> copy = CreateDetached(Name, _transform->AsRect() != nullptr);
    copy->Tag = Tag;
    copy->Layer = Layer;
    copy->_active = _active;
    // Done before children are adopted, since adoption fits a child to its parent.
    copy->_transform->CopyPlacement(*_transform);

    for (const auto& component : _components)
    {
        // CreateDetached has already made the transform, so it is paired, not added again.
        Component* twin = component.get() == _transform ? copy->_transform : &copy->Add(component->_factory);
        originalsAndCopies.emplace_back(component.get(), twin);
    }
    for (const Transform* child : _transform->Children())
        copy->_transform->Adopt(child->Owner().CopyTree(originalsAndCopies));
    return copy;
}

void SceneObject::RefreshActive()
{
    // Read directly, because Parent() gives null for a root, whose activity comes from the scene's
    // top-level object.
    const Transform* holder = _transform->_holder;
    const bool parentIsActive = holder && holder->Owner()._activeInHierarchy;
    // Switching an object off below an inactive parent changes only `_active`: the derived state
    // was false and stays false, so no component is refreshed.
    if (_activeInHierarchy == (parentIsActive && _active))
        return;

    // The whole tree is marked before any hook runs, so that hooks see it as it will be.
    MarkActive(parentIsActive);
    RefreshComponents();
}

void SceneObject::MarkActive(bool parentIsActive)
{
    _activeInHierarchy = parentIsActive && _active;
    for (const Transform* child : _transform->Children())
        child->Owner().MarkActive(_activeInHierarchy);
}

void SceneObject::RefreshComponents()
{
    // Listed before any hook runs: a child that a hook switches off or moves away has still to hear of this change.
    std::vector<Component*> components;
    CollectFollowers(*this, components);
    for (Component* component : components)
        component->Refresh();
}

// Passes are repeated until one retires nothing. If three components retire and a hook adds a
// fourth, the second pass retires that one and the third finds none. Components that a hook has
// moved out of the tree are skipped, since the list was made before the move.
void SceneObject::Retire()
{
    // A hook may add to the tree, or move a part of it to safety.
    for (bool anyRetired = true; std::exchange(anyRetired, false);)
    {
        for (Component* component : _transform->ComponentsInChildren<Component>())
        {
            if (component->_retired || !component->GetTransform().IsWithin(*_transform))
                continue;
            component->Retire();
            anyRetired = true;
        }
    }
}

void SceneObject::ThrowMissing(const std::type_info& type) const
{
    throw Error("{} has no {}", Path(), TypeName(type));
}
}

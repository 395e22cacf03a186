/*
 * Turns the flags of a component and its object into calls of the lifecycle hooks. `Refresh`
 * compares the state that should hold with the one last announced and runs the hooks for the
 * difference; `SetEnabled` and `Retire` change a flag and leave the rest to it. The other methods
 * mostly forward to the owner.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine
{
Transform& Component::GetTransform() const
{
    return _owner->GetTransform();
}

RectTransform& Component::GetRect() const
{
    if (RectTransform* rect = GetTransform().AsRect())
        return *rect;
    _owner->ThrowMissing(typeid(RectTransform));
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    Refresh();
}

void Component::DestroyComponent()
{
    SceneManager::DestroyLater(*this);
}

void Component::Describe(Fields& fields)
{
    fields("enabled", _enabled);
}

const std::string& Component::Name() const
{
    return _owner->Name;
}

bool Component::IsActive() const
{
    return _owner->IsActive();
}

void Component::SetActive(bool active) const
{
    _owner->SetActive(active);
}

// "dialog/title" first steps to "dialog", leaving "title". A step that leads nowhere ends the loop
// with null, and an empty path gives the object itself.
Transform* Component::Find(std::string_view path) const
{
    Transform* at = &GetTransform();
    while (at && !path.empty())
    {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == path.npos ? "" : path.substr(slash + 1);

        if (step == "..")
            at = at->Parent();
        else if (step != ".")
            at = at->ChildNamed(step);
    }
    return at;
}

Transform& Component::Child(std::string_view path) const
{
    if (Transform* child = Find(path))
        return *child;
    throw Error("{} has no child \"{}\"", _owner->Path(), path);
}

void Component::Refresh()
{
    // Any hook may switch the object or the component, so every step looks at the flags afresh.
    if (!_created && !_retired && _owner->IsActiveInHierarchy())
    {
        // Set before the hook, so that a `Refresh` from within `OnCreate` does not create the
        // component again.
        _created = true;
        Guarded([this] { OnCreate(); });
    }

    const bool running = _enabled && !_retired && _owner->IsActiveInHierarchy();
    if (running == _running)
        return;
    // Also set first: a hook that switches the component back then sees a change and gets the
    // opposite hook.
    _running = running;
    OnRunningChanged();
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Retire()
{
    if (std::exchange(_retired, true))
        return;
    // With `_retired` set, this can only switch the component off, so `OnDisable` precedes
    // `OnDestroy`.
    Refresh();
    if (_created)
        Guarded([this] { OnDestroy(); });
}
}

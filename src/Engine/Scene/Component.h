#pragma once

#include "Engine/Core/Ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine
{
class Fields;
class RectTransform;
class SceneObject;
class Transform;

/// One part of a scene object. The templates below are defined in Transform.h: include that to use them.
class Component : public Referable
{
public:
    using Factory = std::unique_ptr<Component> (*)();

    virtual ~Component() = default;

    [[nodiscard]] SceneObject& Owner() const { return *_owner; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] RectTransform& GetRect() const;  ///< Throws for an object that has no rectangle.

    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active with all its ancestors.
    [[nodiscard]] bool IsRunning() const { return _running; }

    /// Removes this component from its object at the end of the frame.
    void DestroyComponent();

    /// Lists what content may set and what a copy of the object takes over. An override calls its base first.
    virtual void Describe(Fields& fields);

    /// Called once a whole template has been read. Throws when the fields do not fit together.
    virtual void Validate() const {}

    // The rest act on the owner, so that any component serves as a handle to its object.

    [[nodiscard]] const std::string& Name() const;
    [[nodiscard]] bool IsActive() const;
    void SetActive(bool active) const;

    /// The object at a path such as "dialog/title", active or not. `Child` throws where `Find` gives null.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] Transform& Child(std::string_view path) const;

    template <class T>
    [[nodiscard]] T& Child(std::string_view path) const;

    template <class T>
    [[nodiscard]] T& Get() const;

    template <class T>
    [[nodiscard]] T* TryGet() const;

protected:
    /// Once, when the object is first active, whether or not this component is enabled. Its fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  ///< Only after `OnCreate`.

    /// The object's rectangle has changed size.
    virtual void OnResize() {}

    /// For the engine's own bases, which join and leave their rosters here and leave the hooks to their subclasses.
    virtual void OnRunningChanged() {}

private:
    friend class RectTransform;
    friend class SceneManager;
    friend class SceneObject;

    /// Runs the hooks that the owner's and this component's flags call for.
    void Refresh();
    void Retire();

    SceneObject* _owner = nullptr;
    Factory _factory = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _retired = false;
};
}

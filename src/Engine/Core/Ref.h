#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace Engine
{
/// Base of whatever a `Ref` can watch.
class Referable
{
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() = default;
    ~Referable() = default;

    /// Empties every `Ref` to this object ahead of its destructor.
    void Expire() { _life.reset(); }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<void> _life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak reference that reads as empty once its target is destroyed. Using an empty one throws.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _life(static_cast<const Referable&>(target)._life) {}
    Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    [[nodiscard]] T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_life.expired(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (_life.expired())
            ThrowEmptyRef(typeid(T*));
        return *_target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _life;
};
}

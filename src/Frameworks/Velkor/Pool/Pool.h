/*
 * Pools items that a caller-supplied factory makes. `Init` wraps the factory in a creator,
 * `Create` asks `PoolBase` for an idle item and runs the creator only when none is free, and
 * `Recycle` gives items back. `Dispose` empties the pool and drops the creator, after which
 * `Create` throws until the next `Init`.
 */
#pragma once

#include "Frameworks/Velkor/Pool/PoolBase.h"

namespace Velkor::Pool
{
template <class T>
class ICreator
{
public:
    virtual ~ICreator() = default;
    [[nodiscard]] virtual std::shared_ptr<T> Create() = 0;
};

template <class T>
class IPool
{
public:
    virtual ~IPool() = default;
    [[nodiscard]] virtual std::shared_ptr<T> Create() = 0;
    virtual void Recycle(const std::shared_ptr<T>& item) = 0;
    virtual void Dispose() = 0;
};

template <class T>
class SimpleCreator final : public ICreator<T>
{
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    /// Without a factory, items are default-constructed.
    explicit SimpleCreator(Factory func) : _createFunc(std::move(func)) {}

    std::shared_ptr<T> Create() override
    {
        // Lets a `T` without a default constructor compile; for such a type an empty factory makes
        // the call below throw `std::bad_function_call`.
        if constexpr (std::default_initializable<T>)
            if (!_createFunc)
                return std::make_shared<T>();
        return _createFunc();
    }

private:
    Factory _createFunc;
};

/// Base of a pool that is told how to make its items.
template <class T>
class Pool : public PoolBase<T>, public IPool<T>
{
public:
    void Init(typename SimpleCreator<T>::Factory createFunc, int initPoolSize, int maxPoolSize)
    {
        _creator = std::make_unique<SimpleCreator<T>>(std::move(createFunc));
        this->Reset(initPoolSize, maxPoolSize);
    }

    std::shared_ptr<T> Create() override
    {
        if (!_creator)
            throw Error("The pool of {} has not been initialised", TypeName(typeid(T)));
        return this->Take([this] { return _creator->Create(); }, [](T&) {});
    }

    void Recycle(const std::shared_ptr<T>& item) override
    {
        if (item)
            this->GiveBack(*item, [](T&, bool) {});
    }

    void Dispose() override
    {
        // Idle items are still marked as recycled, so one whose `Dispose` gives itself back is
        // ignored by `GiveBack` and not parked again.
        for (const auto& item : this->Drain())
            item->Dispose();
        _creator.reset();
    }

protected:
    Pool() = default;

private:
    std::unique_ptr<ICreator<T>> _creator;
};
}

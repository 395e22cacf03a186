/*
 * Pools behaviours together with the scene objects they stand on. `Init` sets the blueprint that
 * `Create` copies when `PoolBase` has no free idle item. `Recycle` parks items under the recycle
 * root until `Create` moves them out again.
 */
#pragma once

#include "Frameworks/Velkor/Behaviour/BaseBehaviour.h"
#include "Frameworks/Velkor/Pool/PoolBase.h"
#include "Frameworks/Velkor/Pool/RecycleRoot.h"

namespace Velkor::Pool
{
/// The one pool of the behaviour class `T`, whose items stand on copies of a blueprint.
template <class T>
class BehaviourPool : public PoolBase<T>
{
public:
    [[nodiscard]] static BehaviourPool& Instance()
    {
        // Never deleted, so an item disposed during program exit still finds its pool.
        static auto* const INSTANCE = new BehaviourPool;
        return *INSTANCE;
    }

    [[nodiscard]] bool IsInited() const { return static_cast<bool>(_blueprint); }

    void Init(const SceneObject& blueprint, int initPoolSize, int maxPoolSize)
    {
        // `Reset` only drops the pointers, so the idle scene objects are destroyed first.
        Dispose();
        _blueprint = blueprint;
        this->Reset(initPoolSize, maxPoolSize);
    }

    [[nodiscard]] std::shared_ptr<T> Create(Transform* parent)
    {
        const auto make = [&] {
            SceneObject& copy = _blueprint->Instantiate(parent);
            copy.SetActive(true);
            return std::make_shared<T>(copy);
        };
        // Parking leaves the item's own active flag alone, so a new parent is all it gets here.
        return this->Take(make, [&](T& item) { item.GetTransform().SetParent(parent); });
    }

    void Recycle(T& item)
    {
        this->GiveBack(item, [](T& parked, bool kept) {
            parked.GetTransform().SetParent(&RecycleRoot::Instance());
            if (!kept)
                parked.GetSceneObject().Destroy();
        });
    }

    void Recycle(const std::shared_ptr<T>& item)
    {
        if (item)
            Recycle(*item);
    }

    virtual void Dispose()
    {
        for (const auto& item : this->Drain())
            item->GetSceneObject().Destroy();
    }

private:
    Ref<const SceneObject> _blueprint;
};

/// A behaviour that returns to the pool of `T`, its own class, when it is disposed.
template <class T>
class BehaviourRecycleItem : public BaseBehaviour, public IRecycleable
{
public:
    using BaseBehaviour::BaseBehaviour;

    // The cast holds only if `T` itself derives from `BehaviourRecycleItem<T>`.
    void Dispose() override { BehaviourPool<T>::Instance().Recycle(static_cast<T&>(*this)); }
};
}

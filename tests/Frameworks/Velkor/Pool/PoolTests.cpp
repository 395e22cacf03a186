/*
 * Exercises object pools with items that note their lifecycle hooks in Events, so the order of
 * creating, resuming and recycling can be compared as one string. An item goes out through Create
 * and comes back through Dispose or Recycle, and the tests follow its identity by address. Most of
 * the tests use plain items held by shared pointers; the last one pools behaviours on scene
 * objects, where a step has to pass before the surplus object is gone.
 */
#include "Engine/Scene/SceneManager.h"
#include "Frameworks/Velkor/Pool/BehaviourPool.h"
#include "Frameworks/Velkor/Pool/Pool.h"
#include "Frameworks/Velkor/Pool/SimplePool.h"
#include "Support/FrameworkTest.h"

namespace Velkor
{
namespace
{
class Pools : public Testing::FrameworkTest
{
protected:
    struct Item : SimpleRecycleItem<Item>
    {
        void OnCreate() override { Events.Note("create"); }
        void OnResume() override { Events.Note("resume"); }
        void OnRecycle(bool success) override { Events.Note(success ? "kept" : "dropped"); }
    };

    struct Marker : BehaviourRecycleItem<Marker>
    {
        using BehaviourRecycleItem::BehaviourRecycleItem;
    };

    SimplePool<Item>& Items = SimplePool<Item>::Instance();
};

TEST_F(Pools, TheLatestItemComesBackFirstAndOnlyOnce)
{
    auto first = Items.Create(), second = Items.Create();
    const Item* latest = second.get();
    first->Dispose();
    second->Dispose();
    // A second Dispose must not file the item twice: the idle count stays 2 and "kept" is noted
    // twice, not three times.
    second->Dispose();
    // The handles are dropped because an item that is still held is not handed out. Recycling the
    // null pointer afterwards changes nothing.
    first = second = nullptr;
    Items.Recycle(first);

    EXPECT_EQ(Items.IdleCount(), 2);
    EXPECT_EQ(Items.Create().get(), latest);
    EXPECT_EQ(Events.Take(), "create resume create resume kept kept resume");
}

TEST_F(Pools, AnItemThatIsStillHeldIsNotHandedOutAndItsOldLifeStaysOver)
{
    auto running = Items.Create();
    const Item* address = running.get();
    // A PoolRef stands for one life of the item, not for its memory: it ends up false although the
    // same address is in use again.
    const PoolRef<Item> life = running;
    EXPECT_EQ(life.Lock(), running);
    running->Dispose();

    const auto other = Items.Create();
    EXPECT_NE(other, running);
    running.reset();
    const auto reused = Items.Create();
    EXPECT_EQ(reused.get(), address);
    EXPECT_FALSE(reused->IsRecycled());
    EXPECT_FALSE(life);
    EXPECT_TRUE(PoolRef(*reused));
}

TEST_F(Pools, AFullPoolDropsItemsUnlessItHasNoMaximum)
{
    const auto giveBack = [&](int count) {
        std::vector<std::shared_ptr<Item>> items(count);
        std::ranges::generate(items, [&] { return Items.Create(); });
        for (const auto& item : items)
            item->Dispose();
        // The vector dies on return, so the last item outlives the call only if the pool kept it.
        return std::weak_ptr(items.back());
    };
    // The default maximum is 64, so the 65th item is dropped.
    EXPECT_TRUE(giveBack(65).expired());
    EXPECT_THAT(Events.Take(), testing::EndsWith("kept dropped"));
    EXPECT_EQ(Items.IdleCount(), 64);

    // A maximum of 0 means no limit.
    Items.Init(0, 0);
    EXPECT_FALSE(giveBack(100).expired());
    EXPECT_EQ(Items.IdleCount(), 100);
}

TEST_F(Pools, APoolWithACreatorUsesItUntilDisposed)
{
    struct : Velkor::Pool::Pool<Item>
    {
    } pool;
    pool.Init([] { return Events.Note("make"), std::make_shared<Item>(); }, 1, 1);
    // The creator runs for the first Create only; the second gets the recycled item back, hence
    // one "make" and two "resume".
    pool.Recycle(pool.Create());
    pool.Recycle(pool.Create());
    EXPECT_EQ(Events.Take(), "make create resume kept resume kept");
    pool.Dispose();
    EXPECT_THROW(std::ignore = pool.Create(), Error);
}

TEST_F(Pools, IdleBehavioursAreParkedOutOfSightAndTheSurplusDestroyed)
{
    SceneObject& blueprint = SceneObject::Create("Marker");
    blueprint.SetActive(false);
    auto& pool = BehaviourPool<Marker>::Instance();
    pool.Init(blueprint, 1, 1);

    Transform& parent = HostObject->GetTransform();
    // Both are out at the same time, so with a maximum of 1 the one disposed second is the
    // surplus.
    auto kept = pool.Create(&parent), surplus = pool.Create(&parent);
    const Ref keptObject(kept->GetSceneObject()), surplusObject(surplus->GetSceneObject());
    EXPECT_TRUE(keptObject->IsActiveInHierarchy());
    kept->Dispose();
    surplus->Dispose();
    kept = nullptr;
    Step();
    EXPECT_FALSE(surplusObject);
    EXPECT_FALSE(keptObject->IsActiveInHierarchy());
    EXPECT_EQ(keptObject->GetTransform().Parent(), &RecycleRoot::Instance());

    EXPECT_EQ(&pool.Create(&parent)->GetSceneObject(), keptObject.Get());
    EXPECT_TRUE(keptObject->IsActiveInHierarchy());
}
}
}

/*
 * Binds, fills and empties the lists that show rewards. BindCells must run once before ShowIn,
 * since Fill adds rows by the names that Bind registers. ShowIn leaves the rewards alone, whereas
 * FlyFrom takes them out, so the showing must come first.
 */
#include "Game/UI/Items/Rewards.h"

#include "Frameworks/Velkor/Views/ItemsView.h"
#include "Frameworks/Velkor/Views/ListView.h"
#include "Game/UI/Items/FishItemView.h"
#include "Game/UI/Items/PetItemView.h"
#include "Game/UI/ResAniUI.h"

namespace Game
{
namespace
{
// One body serves both kinds of view. `View` is a template parameter, so the call of `Bind` needs
// the word `template` before it.
template <class View>
void Bind(View& view)
{
    view.SampleBlueprints();
    view.template Bind<PetItemView, pb::Pet>(
        "Pet", [](int, PetItemView& cell, const pb::Pet& pet) { cell.Refresh(&pet, false, true); });
    view.template Bind<ItemView, pb::StItemElem>(
        "Item", [](int, ItemView& cell, const pb::StItemElem& item) { cell.Refresh(item, false, true); });
    view.template Bind<FishItemView, pb::StItemElem>(
        "Fish", [](int, FishItemView& cell, const pb::StItemElem& fish) { cell.Refresh(fish); });
}

template <class View>
void Fill(View& view, const Rewards& rewards)
{
    // Without this a second showing would add to the first.
    view.Clear();
    for (const pb::Pet& pet : rewards.Pets)
        view.Add("Pet", pet);
    for (const pb::StItemElem& item : rewards.Items)
        view.Add("Item", item);
    for (const pb::StItemElem& fish : rewards.Fishes)
        view.Add("Fish", fish);
}
}

void Rewards::BindCells(ItemsView& view)
{
    Bind(view);
}

void Rewards::BindCells(ListView& view)
{
    Bind(view);
}

void Rewards::ShowIn(ItemsView& view) const
{
    Fill(view, *this);
}

void Rewards::ShowIn(ListView& view) const
{
    Fill(view, *this);
    view.GotoTop();
}

void Rewards::FlyFrom(const Vector3& start)
{
    const auto fly = [start](int type, int64_t count) { OpenUI<ResAniUI>({start, type, static_cast<int>(count)}); };
    // Each list is emptied before its flights open, and the loop runs over what was taken out. A
    // pet counts as 1, whereas an item of 30 makes one flight with the count 30.
    for (const pb::Pet& pet : std::exchange(Pets, {}))
        fly(pet.type(), 1);
    for (ItemList* items : {&Items, &Fishes})
        for (const pb::StItemElem& item : std::exchange(*items, {}))
            fly(item.itemtype(), item.count());
}
}

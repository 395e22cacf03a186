#include "Game/UI/Battle/BattleResultView.h"

#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Game/Data/DataManager.h"
#include "Game/UI/Battle/BattleControls.h"
#include "Game/UI/Guides.h"
#include "Game/UI/Items/ItemView.h"
#include "Game/UI/Items/PetItemView.h"
#include "Game/UI/ResAniUI.h"

namespace Game
{
namespace
{
/// How long the player may take a result in before its guide dims it.
constexpr float UNDIMMED_SECONDS = 4;
}

BattleResultView::BattleResultView(SceneObject& sceneObject, BaseUI* ui, std::string_view button,
                                   BattleEvent::Op operation)
    : View(sceneObject, ui), _battleButton(Child("bg/list/btnlist").Child(button).Owner())
{
    _battleButton.SetOnClick([this, operation] {
        Close();
        RaiseBattleEvent(operation);
    });
    UIHelper::SetOnClick(_backHome, [this] {
        Close();
        LeaveBattle();
    });

    _rewardItemsView.SampleChildren();
    _rewardItemsView.Bind<ItemView, pb::StItemElem>(
        "Item", [](int, ItemView& cell, const pb::StItemElem& item) { cell.Refresh(item, false, true); });
    _rewardItemsView.Bind<PetItemView, pb::Pet>(
        "Pet", [this](int, PetItemView& cell, const pb::Pet& pet) { ShowPet(cell, pet); });
}

void BattleResultView::GuideHomeNextFrame(int guide) const
{
    AsyncManager::Instance().WaitFrame(
        1, [this, guide] { StartLastingGuide(guide, _backHome).DelayShade(UNDIMMED_SECONDS); });
}

void BattleResultView::FlyRewardsHome()
{
    const Vector3 start = _rewardTransform.Position();
    for (const pb::Pet& pet : std::exchange(_pets, {}))
        OpenUI<ResAniUI>({start, pet.type(), 1});
    for (const pb::StItemElem& item : std::exchange(_items, {}))
        OpenUI<ResAniUI>({start, item.itemtype(), static_cast<int>(item.count())});
}

void BattleResultView::Refresh(const Args& args, std::string_view captionKey)
{
    const bool english = LocalizationManager::Instance().GetLan() == 0;
    Child("bg/en").SetActive(english);
    Child("bg/cn").SetActive(!english);

    _battleButton.SetInfo(ITEM_HP, DataManager::Instance().GetCostStrength(), Localize(captionKey));
    _items = args.GetOr<ItemList>(2);
    _pets = args.GetOr<PetList>(3);
    ListRewards();
}

void BattleResultView::ListRewards() const
{
    _rewardTransform.SetActive(!_items.empty() || !_pets.empty());
    _rewardItemsView.Clear();
    for (const pb::Pet& pet : _pets)
        _rewardItemsView.Add("Pet", pet);
    for (const pb::StItemElem& item : _items)
        _rewardItemsView.Add("Item", item);
}
}

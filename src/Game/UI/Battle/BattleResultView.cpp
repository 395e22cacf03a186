/*
 * Wires the two buttons that the result screens share and fills in the rewards and the cost of
 * another battle. A derived view picks the first button and its event in the constructor, and
 * calls Refresh with the screen's arguments when there is a result to show.
 */
#include "Game/UI/Battle/BattleResultView.h"

#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Game/Data/DataManager.h"
#include "Game/UI/Battle/BattleControls.h"
#include "Game/UI/Guides.h"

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
    Rewards::BindCells(_rewardItemsView);
}

void BattleResultView::GuideHomeNextFrame(int guide) const
{
    // The callback holds `this`, so the view must still exist one frame later.
    AsyncManager::Instance().WaitFrame(
        1, [this, guide] { StartLastingGuide(guide, _backHome).DelayShade(UNDIMMED_SECONDS); });
}

void BattleResultView::Refresh(const Args& args, std::string_view captionKey)
{
    // Language 0 shows the `en` art, and every other language the `cn` art.
    const bool english = LocalizationManager::Instance().GetLan() == 0;
    Child("bg/en").SetActive(english);
    Child("bg/cn").SetActive(!english);

    _battleButton.SetInfo(ITEM_HP, DataManager::Instance().GetCostStrength(), Localize(captionKey));
    // Arguments 2 and 3 may be absent. The rewards are kept in a member because FlyRewards needs
    // them after this call, and a count of 0 hides the whole row.
    _rewards = {args.GetOr<ItemList>(2), args.GetOr<PetList>(3), {}};
    _rewardTransform.SetActive(_rewards.Count() > 0);
    _rewards.ShowIn(_rewardItemsView);
}
}

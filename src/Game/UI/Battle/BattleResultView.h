#pragma once

#include "Frameworks/Velkor/Views/ItemsView.h"
#include "Game/Events/BattleEvent.h"
#include "Game/UI/Items/CostButtonView.h"
#include "Game/UI/Items/Rewards.h"
#include "Game/UI/Screens.h"

namespace Game
{
/// What victory and defeat share: the rewards, the way home, and a button that spends stamina on another battle.
class BattleResultView : public BaseUI::View
{
public:
    /// Guides point at the return button, which has its place only once the row is laid out.
    void GuideHomeNextFrame(int guide) const;

    /// Sends the listed rewards flying to their counters, once.
    void FlyRewards() { _rewards.FlyFrom(_rewardTransform.Position()); }

protected:
    /// `button` is the name of the one that raises `operation`.
    BattleResultView(SceneObject& sceneObject, BaseUI* ui, std::string_view button, BattleEvent::Op operation);

    /// `args` are the screen's, and `captionKey` names the text of `_battleButton`.
    void Refresh(const Args& args, std::string_view captionKey);

    CostButtonView _battleButton;
    Transform& _rewardTransform = Child("bg/list/itemlist");
    ItemsView& _rewardItemsView = RegisterView<ItemsView>(_rewardTransform.Child("itemlist"));

private:
    Transform& _backHome = Child("bg/list/btnlist/btn_return");
    Rewards _rewards;
};
}

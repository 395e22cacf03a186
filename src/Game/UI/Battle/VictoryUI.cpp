/*
 * Presents a won battle: it plays the sound, reports the result, fills the view and may point the
 * player to a guide chosen by level. Closing dismisses the guide, and hiding lets the view fly the
 * rewards.
 */
#include "Game/UI/Battle/VictoryUI.h"

#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/Sounds/SoundManager.h"
#include "Game/UI/Guides.h"
#include "Game/WX/WXUtils.h"

namespace Game
{
namespace
{
// Picks the guide by the level just won, whether or not it is finished; OnShow checks that. Level
// 4, for example, has none.
std::optional<int> GuideAfter(int level)
{
    if (level == 3)
        return Guide::TALENT;
    if (level == 2)
        return Guide::PET_LEVEL_UP;

    // The first pet comes only with a victory that the server has recorded.
    if (level == 1 && Role().GetLevel() > 1)
        return Guide::FIRST_PET;
    return std::nullopt;
}
}

void VictoryUI::OnShow(const Args& args)
{
    const int level = args.Get<int>(1);
    SoundManager::Instance().PlaySound("victory");
    WXUtils::ReportBattle(level, true);

    View& view = *GetView<View>();
    // The last level has nothing after it: with 50 levels, winning 49 shows the button and winning
    // 50 hides it.
    view._battleButton.SetActive(level < DataManager::Instance().GetLevelCount());
    view.Refresh(args, "NEXT_LEVEL");

    if (const std::optional<int> guide = GuideAfter(level); guide && !Role().IsGuideFinish(*guide))
        view.GuideHomeNextFrame(*guide);
}

void VictoryUI::OnClose()
{
    CloseUI<GuideUI>();
}

void VictoryUI::OnHide()
{
    if (View* view = GetView<View>())
        view->FlyRewards();
}
}

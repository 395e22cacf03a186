/*
 * Presents a lost battle: it plays the sound, reports the result, fills the view and then starts
 * at most one guide. Closing dismisses that guide, and hiding lets the view fly the rewards.
 */
#include "Game/UI/Battle/DefeatUI.h"

#include "Game/Save/SaveManager.h"
#include "Game/Sounds/SoundManager.h"
#include "Game/UI/Guides.h"
#include "Game/UI/Items/PetItemView.h"
#include "Game/WX/WXUtils.h"

namespace Game
{
void DefeatUI::OnShow(const Args& args)
{
    const int level = args.Get<int>(1);
    SoundManager::Instance().PlaySound("defeat");
    WXUtils::ReportBattle(level, false);

    View& view = *GetView<View>();
    view.Refresh(args, "RECHALLENGE");

    // Level 1 offers FIRST_DEFEAT or nothing. On other levels FREE_DRAW goes before TALENT: if
    // level 4 is lost with neither finished, TALENT waits for a later defeat.
    if (level == 1)
    {
        if (!Role().IsGuideFinish(Guide::FIRST_DEFEAT))
            StartGuide(Guide::FIRST_DEFEAT);
    }
    else if (!Role().IsGuideFinish(Guide::FREE_DRAW))
        view.GuideHomeNextFrame(Guide::FREE_DRAW);
    else if (!Role().IsGuideFinish(Guide::TALENT))
        view.GuideHomeNextFrame(Guide::TALENT);
}

void DefeatUI::OnClose()
{
    // The first defeat's words wait until the player leaves the screen.
    CloseUI<GuideUI>();
}

void DefeatUI::OnHide()
{
    // The screen may be hidden while it has no view.
    if (View* view = GetView<View>())
        view->FlyRewards();
}

void DefeatUI::View::OnCreate()
{
    // Here a pet is shown only by its kind.
    _rewardItemsView.Bind<PetItemView, pb::Pet>(
        "Pet", [](int, PetItemView& cell, const pb::Pet& pet) { cell.Refresh(pet.type(), 0, false, true); });
}
}

/*
 * Draws one node of the talent tree in one of its two looks, opens its tip on a tap and flashes it
 * after a choice. Refresh must come first, because it stores the level and the point that a tap
 * passes on to the tip. PlayEff only schedules the flash, and its handle is shared with Refresh,
 * which cancels a flash still waiting.
 */
#include "Game/UI/TalentItem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SkeletonGraphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiEffect.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Items/ItemLooks.h"
#include "Game/UI/TalentTipsUI.h"
#include "Gameconfig/talent.pb.h"

namespace Game
{
namespace
{
constexpr float FLASH_DELAY = 0.5f;
}

TalentUI::Item::Look::Look(Transform& root)
    : Root(root), Select(root.Child("select")), BgEffect(root.Child<UiEffect>("bg")),
      Icon(root.Child<Image>("bg/icon")), IconEffect(Icon.Get<UiEffect>()), Beckoning(Icon.Get<Animator>()),
      Flash(root.Child<SkeletonGraphic>("eff"))
{
}

TalentUI::Item::Item(SceneObject& sceneObject)
    : BaseBehaviour(sceneObject), _looks{Look(Child("big")), Look(Child("small"))}
{
    UIHelper::SetOnClick(GetTransform(), [this] { OpenTips(); });
}

void TalentUI::Item::Refresh(int level, int type)
{
    // Without this, a flash scheduled for the old content could start on a node that now stands
    // for another point.
    _async.Cancel();
    _level = level;
    _bean = &DataManager::Instance().GetTalentPoint(type);
    _isActive = Role().IsParentActive(level);

    const bool isChosen = Role().IsActiveTalent(level, type);
    // While the level is open and has no choice yet, its points all beckon; the first choice ends
    // that.
    const bool awaitsChoice = _isActive && !Role().IsActiveTalent(level);
    const Look& shown = _looks[_bean->iselite() == 1 ? 0 : 1];
    for (const Look& look : _looks)
    {
        look.Root.SetActive(&look == &shown);
        look.Flash.SetActive(false);
        look.Beckoning.SetEnabled(awaitsChoice);
    }

    ShowIcon(shown.Icon, fmt::format("Talent_{}", _bean->icon()));
    shown.Icon.GetTransform().SetLocalScale(1);
    // A point that was passed over for another at its level is grey, and so is one whose level is
    // not open yet.
    shown.BgEffect.Grey = shown.IconEffect.Grey = isChosen || awaitsChoice ? 0 : 1;
    shown.Select.SetActive(isChosen);
}

void TalentUI::Item::PlayEff()
{
    _async = AsyncManager::Instance().WaitSeconds(FLASH_DELAY, [this] {
        for (const Look& look : _looks)
        {
            look.Flash.SetActive(true);
            look.Flash.Play("Enter", false);
        }
    });
}

void TalentUI::Item::OpenTips() const
{
    OpenUI<TalentTipsUI>({_level, _bean->type(), GetTransform().Position(), GetRect().Width(), _isActive});
}
}

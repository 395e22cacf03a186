/*
 * Plays a chest reveal for the drawn pets, then replaces itself with the reward dialog. Refresh
 * picks the burst by the highest rarity and schedules ShowResult, which also continues the
 * free-draw guide if that is the lasting one.
 */
#include "Game/UI/GachaEffUI.h"

#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Game/Data/DataManager.h"
#include "Game/Notices.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Guides.h"

namespace Game
{
namespace
{
constexpr float REVEAL_SECONDS = 1.5f;
constexpr int GREEN_RARITY = 2;
constexpr int GUIDE_AFTER_DRAW = 3;
constexpr float GUIDE_AFTER_DRAW_SECONDS = 3;
}

void GachaEffUI::View::Refresh(const PetList& pets)
{
    int best = 0;
    for (const pb::Pet& pet : pets)
        best = std::max(best, DataManager::Instance().GetPetRare(pet.type()));

    _chest.Play("Enter", false);
    // The effects stand for rarities 2, 3 and 4 in order: a best rarity of 3 plays index 1, and
    // one outside that range plays no burst.
    for (int i = 0; i < std::ssize(_effs); ++i)
    {
        const bool plays = GREEN_RARITY + i == best;
        _effs[i]->SetActive(plays);
        if (plays)
            _effs[i]->Play("Enter", false);
    }
    // The list is captured by value because the call runs after Refresh has returned.
    AsyncManager::Instance().WaitSeconds(REVEAL_SECONDS, [this, pets] { ShowResult(pets); });
}

void GachaEffUI::View::ShowResult(const PetList& pets) const
{
    Close();
    ShowRewards({}, pets, "GACHA_RESULT_TITLE", "GACHA_RESULT_DES");
    if (Role().GetLastingGuide() != Guide::FREE_DRAW)
        return;
    const TutorialBean& step = DataManager::Instance().GetGuideInfo(Guide::FREE_DRAW);
    OpenUI<GuideUI>({&step, GUIDE_AFTER_DRAW, nullptr, GUIDE_AFTER_DRAW_SECONDS});
    // Clearing the lasting guide keeps the next draw from showing this step again.
    Role().SetLastingGuide(0);
}
}

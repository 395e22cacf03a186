/*
 * Draws an offer of skills from the opening arguments, shows it on a row of cards, and passes the
 * player's pick to the listener before closing. The view fills the cards, and each card calls back
 * into Select. An empty offer takes the same path with no value, but from OnUpdate.
 */
#include "Game/UI/Battle/BattleChooseSkillUI.h"

#include "Game/Battle/Logic/SkillOffer.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Guides.h"

namespace Game
{
namespace
{
/// That of the skill which an upgrade improves; 0 for a new skill.
int LevelBefore(int id, const SkillsByGroup& heroSkills)
{
    // An upgrade of a skill now at level 2 gives 2. The parent skill must be among the hero's,
    // since `at` has no fallback.
    const DataManager& data = DataManager::Instance();
    return data.IsSkillAttr(id) ? heroSkills.at(data.GetSkillAttr(id).parent())->Level() : 0;
}
}

void BattleChooseSkillUI::OnShow(const Args& args)
{
    const auto& heroSkills = args.Get<SkillsByGroup>(1);
    const std::vector<int> offer = SkillOffer::Draw(args.Get<int>(0), heroSkills, args.Get<int>(2));
    GetView<View>()->Refresh(offer, heroSkills, std::bind_front(&BattleChooseSkillUI::Select, this));
    _isEmpty = offer.empty();

    // At most one guide starts per showing, and the second has its turn only once the first is
    // finished.
    if (!Role().IsGuideFinish(Guide::FIRST_SKILL_CHOICE))
        StartGuide(Guide::FIRST_SKILL_CHOICE);
    else if (!Role().IsGuideFinish(Guide::SECOND_SKILL_CHOICE))
        StartGuide(Guide::SECOND_SKILL_CHOICE);
}

// The exchange resets the flag as it reads it, so an empty offer is reported once and not on every
// frame.
void BattleChooseSkillUI::OnUpdate()
{
    // Not in OnShow, which may run before the opener has set its listener.
    if (std::exchange(_isEmpty, false))
        Select(std::nullopt);
}

void BattleChooseSkillUI::OnClose()
{
    _onSelected = nullptr;
    CloseUI<GuideUI>();
}

void BattleChooseSkillUI::Select(std::optional<int> chosen)
{
    // The listener must run before Close, because OnClose clears it.
    Invoke(_onSelected, chosen);
    Close();
}

void BattleChooseSkillUI::View::OnCreate()
{
    // The card objects are numbered from 1, while `_skillChooseItems` is indexed from 0: item1
    // becomes entry 0.
    for (int card = 1; card <= SkillOffer::SIZE; ++card)
        _skillChooseItems.push_back(
            std::make_unique<BattleSkillChooseItem>(Child(fmt::format("itemlist/item{}", card)).Owner()));
}

void BattleChooseSkillUI::View::Refresh(std::span<const int> offer, const SkillsByGroup& heroSkills,
                                        const OnSelected& onSelected)
{
    for (size_t i = 0; i < _skillChooseItems.size(); ++i)
    {
        // With an offer of two, entries 0 and 1 are shown and filled, and any later card is hidden
        // without touching its old content.
        _skillChooseItems[i]->SetActive(i < offer.size());
        if (i < offer.size())
            _skillChooseItems[i]->SetInfo(offer[i], LevelBefore(offer[i], heroSkills), onSelected);
    }
}
}

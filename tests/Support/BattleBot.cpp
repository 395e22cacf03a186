#include "Support/BattleBot.h"

#include "Game/Battle/Logic/BattleDrop.h"
#include "Game/Battle/Logic/Units/BattlePet.h"
#include "Game/Data/DataManager.h"
#include "Support/PlainField.h"

namespace Testing
{
using namespace Game;

namespace
{
constexpr float STEP_SECONDS = 1.0f / 30;
constexpr float LIMIT_SECONDS = 600;
}

std::vector<int> AllChoices(const BattleUnit& hero)
{
    std::vector<int> choices;
    for (const int group : DataManager::Instance().GetEnableSkills())
    {
        if (const BattleSkill* skill = hero.GetSkill(group))
            std::ranges::copy(skill->GetAttachableAttr(), std::back_inserter(choices));
        else
            choices.push_back(group);
    }
    return choices;
}

BattleState Fight(Application& app, BattleField& field, int level, const SkillChooser& choose)
{
    field.Dispose();
    field.Start(level);

    BattleState state = BattleState::Running;
    while (state == BattleState::Running && field.GetTime() < LIMIT_SECONDS)
    {
        for (const auto& drop : field.GetDrops())
        {
            drop->Click();
            if (const int choice = choose(field.GetHero()))
                field.LearnSkill(choice);
        }
        for (const auto& skill : field.GetHero().GetSkillList())
            if (skill->IsActiveSkill())
                skill->ProcessSkill();
        state = StepBattle(app, field, STEP_SECONDS);
    }
    return state;
}
}

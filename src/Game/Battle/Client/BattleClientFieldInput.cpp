/*
 * Turns taps, casts and skill choices into orders to the battle, and holds it while a screen or
 * guide needs the player. A tap takes a drop or names a target; a drop taken opens the skill
 * choice, and a skill chosen there goes to the hero and raises the pets' attack. After opening the
 * choice or a guide, the code calls RefreshPause, which works the pause out afresh from what is
 * open.
 */
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Battle/BattleConfig.h"
#include "Game/Battle/BattlePrefs.h"
#include "Game/Battle/Client/BattleClientField.h"
#include "Game/Battle/Logic/BattleDrop.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"
#include "Game/Battle/Logic/Units/BattlePet.h"
#include "Game/Data/DataManager.h"
#include "Game/Data/PlayerPrefsManager.h"
#include "Game/Events/PlayerOpSkillEvent.h"
#include "Game/Save/SaveManager.h"
#include "Game/Sounds/SoundManager.h"
#include "Game/UI/Battle/BattleChooseSkillUI.h"
#include "Game/UI/Battle/BattlePauseUI.h"
#include "Game/UI/BookUI.h"
#include "Game/UI/Guides.h"

#include "Gameconfig/logic.pb.h"

namespace Game
{
void BattleClientField::OnTap(Vector2 screenPoint)
{
    // A screen may have closed since the last look, and the state tested next would still be
    // paused.
    RefreshPause();
    if (GetState() != BattleState::Running || GetUI<GuideUI>())
        return;

    const Vector3 point = ScreenToWorldPoint(screenPoint);
    const auto drop = std::ranges::find_if(_drops, [&](const auto& lying) {
        return BattleUtils::InRect(lying->Position(), point, BattleConfig::Drop::HALF_SIZE);
    });
    // A drop under the finger comes before any enemy.
    if (drop != _drops.end())
        PickUp((*drop)->ID());
    else if (const std::vector<int> nearest = FindNearestEnemy({}, point, -1, 1); !nearest.empty())
        SetTeamTarget(nearest.front());
}

void BattleClientField::PickUp(int dropId)
{
    // A tap and the drop guide can both ask for the same drop; the second finds nothing and opens
    // no second choice.
    const auto drop = std::ranges::find(_drops, dropId, &BattleDrop::ID);
    if (drop == _drops.end())
        return;
    (*drop)->Click();
    _drops.erase(drop);
    OnDropClick();
}

void BattleClientField::OnDropClick()
{
    auto& choice =
        OpenUI<BattleChooseSkillUI>({_levelIndex, GetHero().GetSkills(), Role().GetLevelBattleCount(_levelIndex)});
    // Without a choice no skill is attached, though the drop is already gone.
    choice.SetSelectedListener([this](std::optional<int> chosen) {
        if (chosen)
            OnSkillChosen(*chosen);
    });
    RefreshPause();
}

void BattleClientField::OnSkillChosen(int chosen)
{
    SoundManager::Instance().PlaySound("selected_skill");
    GetHero().AttachSkill(chosen);
    if (DataManager::Instance().IsSkillGroup(chosen))
        Role().SetTempIllustration(pb::SKILL, chosen);
    OnDropSkill();
}

void BattleClientField::OnDropSkill() const
{
    for (const auto& pet : GetPets())
        pet->AddAttr(Const::ATTR_ALL_ATK_RATIO, DataManager::Instance().GetBattleChoosePetAtkUpRatio());
}

void BattleClientField::OnCast(BattleSkill& skill, std::optional<Vector3> screenPoint) const
{
    if (GetUI<BattleChooseSkillUI>())
        return;
    if (Role().GetLastingGuide() == Guide::CAST_SKILL)
    {
        CloseUI<GuideUI>();
        Role().SetLastingGuide(0);
    }

    PlayerPrefsManager& prefs = PlayerPrefsManager::Instance();
    // A stored 4 becomes 5, which is saved before the event goes out.
    const int count = prefs.GetInt(PLAYER_OP_SKILL_COUNT) + 1;
    prefs.SaveInt(PLAYER_OP_SKILL_COUNT, count);
    EventManager::Instance().Trigger(PlayerOpSkillEvent(count));

    SkillArgs args;
    if (screenPoint)
        args.Point = ScreenToWorldPoint(*screenPoint);
    skill.ProcessSkill(args);
}

void BattleClientField::GuideToFirstMonster()
{
    if (_levelIndex != 1 || GetEnemies().empty() || Role().IsGuideFinish(Guide::FIRST_MONSTER))
        return;
    const Vector3& monster = GetEnemies().front()->Position();
    const UnitBean& hero = GetHero().UnitConfig();
    // With a range of 5 and a radius of 1, the guide waits until the monster is nearer than 6.
    if (glm::distance(GetHero().Position(), monster) < static_cast<float>(hero.range() + hero.radius()))
        ShowGuide(Guide::FIRST_MONSTER, monster);
}

GuideUI& BattleClientField::ShowGuide(int type, const Vector3& position)
{
    GuideUI& guide = StartGuide(type, WorldToScreenPoint(position));
    // Set only once the guide is open, as RefreshPause drops the flag when it finds none.
    _isGuiding = true;
    RefreshPause();
    return guide;
}

void BattleClientField::RefreshPause()
{
    // The screens are looked at, not listened to, since any of them may be closed without a word to the battle.
    _isGuiding = _isGuiding && GetUI<GuideUI>();
    // One reason is enough to hold the battle. An open guide is not a reason by itself:
    // `_isGuiding` must be set too, as ShowGuide does.
    BattleField::SetPause(_isPauseRequested || _isGuiding || GetUI<BattleChooseSkillUI>() || GetUI<BattlePauseUI>() ||
                          GetUI<BookUI>());
}
}

/*
 * Drives a battle by looking at which screens are open and tapping as a player would. One loop,
 * WatchUntil, runs the frames and keeps the time limit; PlayUntil wraps the caller's condition
 * with a move, so that asking the condition is also what plays. MakeBattleMove makes at most one
 * tap, so the next round judges a fresh state.
 */
#include "Support/Journey.h"

#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Battle/Logic/BattleDrop.h"
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleHero.h"
#include "Game/State/StateBattle.h"
#include "Game/UI/Battle/BattleChooseSkillUI.h"
#include "Game/UI/Battle/BattleSkillUI.h"
#include "Game/UI/Battle/BattleUI.h"
#include "Game/UI/Battle/DefeatUI.h"
#include "Game/UI/Battle/VictoryUI.h"
#include "Game/UI/GuideUI.h"

namespace Testing
{
namespace
{
constexpr float BATTLE_SECONDS = 600;

// A slow phone's frames keep long battles cheap. A pause between moves outlasts the buttons' debounce.
constexpr float SLOW_FRAME = 1.0f / 20;
constexpr int FRAMES_BETWEEN_MOVES = 5;
}

BattleField& Journey::Field()
{
    if (auto* battle = dynamic_cast<StateBattle*>(FSMManager::Instance().GetCurrent()))
        return battle->Field();
    throw Error("No battle is under way");
}

void Journey::EnterBattle(int level)
{
    FSMManager::Instance().ChangeTo<StateBattle>({level});
    WaitFor<BattleUI>();
    WaitFor<BattleSkillUI>();
}

Transform& Journey::SkillSlot(int index)
{
    return At<BattleSkillUI>(fmt::format("Skilllist/#{}/Skillicon", index));
}

Transform& Journey::ChoiceButton(int card)
{
    Transform& item = At<BattleChooseSkillUI>(fmt::format("itemlist/item{}", card));
    return item.Child(item.Child("Button1").IsActive() ? "Button1" : "Button2");
}

bool Journey::PlayBattle()
{
    PlayUntil([] { return IsOpen<VictoryUI>() || IsOpen<DefeatUI>(); }, "the battle to end");
    return IsOpen<VictoryUI>();
}

void Journey::PlayUntil(const std::function<bool()>& done, std::string_view what)
{
    // The move may itself run frames and bring about what is waited for, so the condition is asked
    // again after it. Frames run by a move don't count towards the time limit.
    const auto moveUnlessDone = [&] {
        if (!done())
            MakeBattleMove();
        return done();
    };
    WatchUntil(moveUnlessDone, what);
}

void Journey::WatchUntil(const std::function<bool()>& done, std::string_view what)
{
    // A round is 5 / 20 = 0.25 s of game time, so about 2400 rounds pass before this throws.
    for (float waited = 0; !done(); waited += FRAMES_BETWEEN_MOVES * SLOW_FRAME)
    {
        if (waited > BATTLE_SECONDS)
            throw Error("Waited {} s in vain for {}", BATTLE_SECONDS, what);
        Step(FRAMES_BETWEEN_MOVES, SLOW_FRAME);
    }
}

void Journey::IdleToDefeat()
{
    // Either screen ends the watch, so a victory fails in the short wait below and not after the
    // full battle limit.
    WatchUntil([] { return IsOpen<DefeatUI>() || IsOpen<VictoryUI>(); }, "the battle to end");
    WaitFor<DefeatUI>();
}

void Journey::MakeBattleMove()
{
    const auto tapIfReachable = [this](const Transform& target) {
        const bool reachable = target.Owner().IsActiveInHierarchy() && Finger::CanReach(target);
        if (reachable)
            TapScreen(Finger::MiddleOf(target));
        return reachable;
    };

    if (!IsOpen<BattleUI>())
        return;
    if (IsOpen<BattleChooseSkillUI>())
        return Tap(ChoiceButton(1));
    if (IsOpen<GuideUI>())
    {
        if (tapIfReachable(At<GuideUI>("Guide/mask")))
            return;
        // Looking up the mask can run frames in which the battle closes. Without this second
        // check, the lookup would wait for a screen that is gone, and throw.
        if (IsOpen<BattleUI>() && tapIfReachable(At<BattleUI>("bottom/auto")))
            return;
    }
    else if (!Field().GetDrops().empty())
        return TapWorld(Field().GetDrops().front()->Position());

    if (Field().GetEnemies().empty())
        return;
    // A skill's index in this list is also its slot on the screen. A ready skill whose slot is out
    // of reach is passed over for the next one.
    const auto& skills = Field().GetHero().GetSkillList();
    for (int slot = 0; slot < std::ssize(skills); ++slot)
        if (skills[slot]->IsActiveSkill() && skills[slot]->IsReady() && tapIfReachable(SkillSlot(slot)))
            return;
}
}

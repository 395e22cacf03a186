/*
 * Plays the boss or the normal warning with a sound, then closes the screen when the countdown
 * started by Refresh runs out.
 */
#include "Game/UI/Battle/BattleEnemyTipsUI.h"

#include "Engine/Animation/Animator.h"
#include "Game/Sounds/SoundManager.h"

namespace Game
{
namespace
{
constexpr float WARNING_SECONDS = 1.1f;
constexpr AnimatorKey NORMAL = "normal";
constexpr AnimatorKey BOSS = "boss";
}

void BattleEnemyTipsUI::View::Refresh(bool boss)
{
    _time.Start(WARNING_SECONDS);
    // Exactly one of the two is active after this, and only that one's animator is triggered.
    _boss.SetActive(boss);
    _normal.SetActive(!boss);
    (boss ? _boss : _normal).Get<Animator>().SetTrigger(boss ? BOSS : NORMAL);
    SoundManager::Instance().PlaySound("elite_coming");
}

void BattleEnemyTipsUI::View::OnUpdate()
{
    if (_time.RunsOut())
        Close();
}
}

/*
 * Wires the three buttons of the pause dialog, each of which closes it before acting: one leaves
 * for the home state, the others raise a battle event.
 */
#include "Game/UI/Battle/BattlePauseUI.h"

#include "Game/Save/SaveManager.h"
#include "Game/UI/Battle/BattleControls.h"

namespace Game
{
void BattlePauseUI::View::OnCreate()
{
    UIHelper::SetOnClick(Dialog().Child("list/Button_close"), [this] {
        Role().SetIllustration();
        Close();
        LeaveBattle();
    });
    UIHelper::SetOnClick(Dialog().Child("list/Button_again"), [this] {
        Close();
        RaiseBattleEvent(BattleEvent::Op::Restart);
    });
    // Despite its name, this button resumes the battle.
    UIHelper::SetOnClick(Dialog().Child("list/Button_pause"), [this] {
        Close();
        RaiseBattleEvent(BattleEvent::Op::Continue);
    });
}
}

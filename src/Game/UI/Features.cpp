/*
 * Opens a feature once the player's level exceeds its stage, so stage 2 needs level 3, or once its
 * guide is finished.
 */
#include "Game/UI/Features.h"

#include "Game/Notices.h"
#include "Game/Save/SaveManager.h"

namespace Game
{
bool Feature::IsOpen() const
{
    return Role().GetLevel() > AfterStage || (OrGuide != 0 && Role().IsGuideFinish(OrGuide));
}

void Feature::ShowLocked() const
{
    ShowTips("TIPS_FUNC_LOCKED", AfterStage);
}
}

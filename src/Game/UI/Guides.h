#pragma once

#include "Game/UI/GuideUI.h"

/// The steps of the tutorial, by their rows in its table.
namespace Game::Guide
{
constexpr int FIRST_MONSTER = 1;
constexpr int FIRST_DROP = 2;
constexpr int FIRST_SKILL_CHOICE = 3;
constexpr int SECOND_SKILL_CHOICE = 4;
constexpr int FIRST_PET = 6;
constexpr int MERGE = 7;
constexpr int FREE_DRAW = 8;
constexpr int FIRST_DEFEAT = 9;
constexpr int CAST_SKILL = 10;
constexpr int AUTO_SKILL = 11;
constexpr int TALENT = 12;
constexpr int BATTLE_AFTER_TALENT = 13;
constexpr int BATTLE_WITH_PET = 14;
constexpr int PET_LEVEL_UP = 15;
}

namespace Game
{
/// Marks a step as finished, so that it runs once for each player, and shows it: as a bubble alone, at a point on the
/// screen, or at a control.
GuideUI& StartGuide(int type);
GuideUI& StartGuide(int type, const Vector3& screenPoint);
GuideUI& StartGuide(int type, const Component& target, int subStep = 0);

/// The same for a step that other screens go on with: it becomes the record's lasting guide.
GuideUI& StartLastingGuide(int type, const Component& target);

/// Shows a sub-step without marking anything.
GuideUI& ContinueGuide(int type, int subStep, const Component& target);
}

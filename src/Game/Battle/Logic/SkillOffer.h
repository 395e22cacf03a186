#pragma once

#include "Game/Battle/Logic/Skills/BattleSkill.h"

/// What a picked drop offers the hero: ids of skill groups to learn, and of upgrades to skills that it has.
namespace Game::SkillOffer
{
inline constexpr int SIZE = 3;

/// An upgrade whose `IconModifier` is this or more names a second skill group, with which it combines.
inline constexpr int COMBINATION = 200;

struct Candidates
{
    std::vector<int> Ids;
    bool Shuffle = false;
};

/// At most `SIZE` ids, in the order in which they are shown. It is empty when nothing is left to choose.
[[nodiscard]] std::vector<int> Draw(int level, const SkillsByGroup& heroSkills, int battleCount);

/// The stage's script for its first battles. After those, its pool and the upgrades; only upgrades for a full hand.
[[nodiscard]] Candidates GetChooseSkillTypes(int level, const SkillsByGroup& heroSkills, int battleCount);

/// What is open of a script such as "208|20801|20801". An upgrade may be chosen as often as it is listed.
[[nodiscard]] std::vector<int> GetChooseSkillTypes(std::string_view order, const SkillsByGroup& heroSkills);
}

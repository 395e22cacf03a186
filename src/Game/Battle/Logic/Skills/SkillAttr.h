#pragma once

#include "Game/Data/Beans.h"
#include "Gameconfig/skill.pb.h"

#include <string>

namespace Game
{
/// An upgrade of a skill, with how often it is attached.
struct SkillAttr
{
    const SkillattrBean* AttrConfig;
    int Count = 0;            ///< Bound and chosen.
    int AdditionalCount = 0;  ///< Chosen.

    /// The row's argument, counted from 1, times `Count`; 0 outside the row.
    [[nodiscard]] int GetArg(int index) const;
    [[nodiscard]] bool Attachable() const { return AdditionalCount < AttrConfig->maxcount(); }
    void AddCount(bool isAdditional);

    /// Says what the chosen attachments add up to.
    [[nodiscard]] std::string GetDesc() const;
};
}

/*
 * Turns the attachment counts of an upgrade into its argument values and its description.
 */
#include "Game/Battle/Logic/Skills/SkillAttr.h"

#include "Game/Battle/BattleUtils.h"
#include "Game/Data/DataManager.h"

namespace Game
{
int SkillAttr::GetArg(int index) const
{
    const bool exists = index >= 1 && index <= AttrConfig->arg_size();
    // Widened to 64 bits before the product, which could overflow an int, and then brought back
    // into range.
    return exists ? BattleUtils::Saturate(int64_t{AttrConfig->arg(index - 1)} * Count) : 0;
}

void SkillAttr::AddCount(bool isAdditional)
{
    ++Count;
    if (isAdditional)
        ++AdditionalCount;
}

std::string SkillAttr::GetDesc() const
{
    // A copy, so that the scaling leaves the shared config row alone.
    google::protobuf::RepeatedField<float> values = AttrConfig->printarg();
    for (float& value : values)
        value *= static_cast<float>(AdditionalCount);
    return DataManager::Instance().GetSkillDesc(AttrConfig->type(), values);
}
}

/*
 * Builds a skill of the class that belongs to its group and binds the upgrades that its table row
 * prescribes. Create maps the id to a group, looks up the maker for it, constructs the skill and
 * then attaches the upgrades one by one. The caller owns the result, which keeps references to the
 * field and the master, so both must outlive it.
 */
#include "Game/Battle/Logic/Skills/Enemy/EnemyTraits.h"
#include "Game/Battle/Logic/Skills/Enemy/Skill_10008.h"
#include "Game/Battle/Logic/Skills/Hero/Skill_202.h"
#include "Game/Battle/Logic/Skills/Hero/Skill_203.h"
#include "Game/Battle/Logic/Skills/Hero/Skill_204.h"
#include "Game/Battle/Logic/Skills/Hero/Skill_205.h"
#include "Game/Battle/Logic/Skills/Hero/Skill_206.h"
#include "Game/Battle/Logic/Skills/Hero/Skill_207.h"
#include "Game/Battle/Logic/Skills/Hero/Skill_208.h"
#include "Game/Battle/Logic/Skills/Hero/Skill_212.h"
#include "Game/Battle/Logic/Skills/Hero/Skill_213.h"
#include "Game/Battle/Logic/Skills/Pet/PassivePetSkills.h"
#include "Game/Battle/Logic/Skills/Pet/Skill_1021.h"
#include "Game/Battle/Logic/Skills/Pet/Skill_1031.h"
#include "Game/Battle/Logic/Skills/Pet/Skill_1041.h"
#include "Game/Battle/Logic/Skills/Pet/Skill_1051.h"
#include "Game/Battle/Logic/Skills/Pet/Skill_1061.h"
#include "Game/Battle/Logic/Skills/Pet/Skill_1071.h"
#include "Game/Battle/Logic/Skills/Pet/Skill_1081.h"

namespace Game
{
namespace
{
// Gives each class the same signature, so that one map can hold a plain function pointer for each.
template <class T>
std::unique_ptr<BattleSkill> Make(BattleField& field, BattleUnit& master, int type)
{
    return std::make_unique<T>(field, master, type);
}

/// The groups that have a class of their own. Any other acts through its master's attributes alone.
const std::map<int, decltype(&Make<BattleSkill>)> SKILL_TYPE_MAP{
    {202, Make<Skill_202>},     {203, Make<Skill_203>},     {204, Make<Skill_204>},     {205, Make<Skill_205>},
    {206, Make<Skill_206>},     {207, Make<Skill_207>},     {208, Make<Skill_208>},     {212, Make<Skill_212>},
    {213, Make<Skill_213>},     {1010, Make<Skill_1010>},   {1020, Make<Skill_1020>},   {1021, Make<Skill_1021>},
    {1030, Make<Skill_1030>},   {1031, Make<Skill_1031>},   {1040, Make<Skill_1040>},   {1041, Make<Skill_1041>},
    {1050, Make<Skill_1050>},   {1051, Make<Skill_1051>},   {1060, Make<Skill_1060>},   {1061, Make<Skill_1061>},
    {1070, Make<Skill_1070>},   {1071, Make<Skill_1071>},   {1080, Make<Skill_1080>},   {1081, Make<Skill_1081>},
    {10001, Make<Skill_10001>}, {10002, Make<Skill_10002>}, {10003, Make<Skill_10003>}, {10004, Make<Skill_10004>},
    {10005, Make<Skill_10005>}, {10006, Make<Skill_10006>}, {10007, Make<Skill_10007>}, {10008, Make<Skill_10008>},
    {10009, Make<Skill_10009>},
};
}

std::unique_ptr<BattleSkill> BattleSkill::Create(BattleField& field, BattleUnit& master, int type)
{
    // GroupOf accepts a group as well as a type, so either may be passed in.
    const auto found = SKILL_TYPE_MAP.find(GroupOf(type));
    std::unique_ptr<BattleSkill> skill =
        (found == SKILL_TYPE_MAP.end() ? Make<BattleSkill> : found->second)(field, master, type);

    // Binding comes after construction, so that it reaches the subclass's overrides.
    const MasterskillBean& row = skill->_skillConfig;
    // An attribute of 0 is skipped, and entries beyond the shorter list are ignored: attributes
    // 20801, 0 with counts 2, 3 attach 20801 twice. Passing false keeps BattleSkill::AttachAttr
    // from raising the level.
    for (int i = 0; i < std::min(row.bindattr_size(), row.bindcount_size()); ++i)
        for (int times = 0; row.bindattr(i) != 0 && times < row.bindcount(i); ++times)
            skill->AttachAttr(row.bindattr(i), false);
    // Runs once the row's upgrades are all attached, so an override can read their complete bound
    // values.
    skill->OnBindFinish();
    return skill;
}
}

// DataManager's look-ups of units, stages and skills.
#include "Game/Data/DataManager.h"

#include "Game/Data/TableRows.h"
#include "Game/Localization/LocalizationManager.h"

#include "Gameconfig/level.pb.h"
#include "Gameconfig/logic.pb.h"
#include "Gameconfig/player.pb.h"
#include "Gameconfig/skill.pb.h"
#include "Gameconfig/view.pb.h"

#include <charconv>
#include <ranges>

namespace Game::Data
{
using namespace Gameconfig;

namespace
{
using Numbers = google::protobuf::RepeatedField<int>;

constexpr int CERTAIN = 1000;

/// Three parallel lists of a row. Without rates, every entry is certain.
struct RewardLists
{
    // The lists are references into a row, so this is built for one call and not stored.
    std::string_view Table;
    const Numbers& Types;
    const Numbers& Counts;
    const Numbers* Rates = nullptr;

    void ForEach(const std::function<void(int type, int count, int rate)>& visit) const
    {
        // The index ties the lists together: entry i of each belongs to the same reward. A type of
        // 0 is an empty slot and is passed over, so its count and rate are not read.
        for (int i = 0; i < Types.size(); ++i)
        {
            if (Types[i] != 0)
                visit(Types[i], At(Counts, i, Table), Rates ? At(*Rates, i, Table) : CERTAIN);
        }
    }
};

std::vector<PetDrop> PetDrops(const RewardLists& lists)
{
    std::vector<PetDrop> drops;
    // A count of 3 at a rate of 200 becomes three entries of rate 200, each to be decided by
    // itself. A negative count is raised to 0, because insert would take it as a huge unsigned
    // number.
    lists.ForEach([&](int type, int count, int rate) { drops.insert(drops.end(), std::max(count, 0), {type, rate}); });
    return drops;
}

std::vector<ItemDrop> ItemDrops(const RewardLists& lists)
{
    std::vector<ItemDrop> drops;
    // Unlike pets, a slot stays one entry that carries its whole count: 3 at a rate of 200 is a
    // single drop of 3.
    lists.ForEach([&](int type, int count, int rate) {
        ItemDrop& drop = drops.emplace_back();
        drop.Item.set_itemtype(type);
        drop.Item.set_count(count);
        drop.Rate = rate;
    });
    return drops;
}
}

const UnitBean& DataManager::GetUnitConfig(int type) const
{
    return RequireRow(GetData<UnitWarpBean>(UNIT_INFO_KEY).unitmap(), type, UNIT_INFO_KEY);
}

int DataManager::GetEnemyCount() const
{
    // Both bounds are exclusive, so the types 101 to 999 count as enemies, and 100 and 1000 do
    // not.
    const auto isEnemy = [](const UnitBean& unit) { return unit.type() > 100 && unit.type() < 1000; };
    return static_cast<int>(std::ranges::count_if(GetData<UnitWarpBean>(UNIT_INFO_KEY).unitarray(), isEnemy));
}

const BulletBean& DataManager::GetBulletConfig(int type) const
{
    return RequireRow(GetData<BulletWarpBean>(BULLET_INFO_KEY).bulletmap(), type, BULLET_INFO_KEY);
}

const UnitviewBean& DataManager::GetUnitViewConfig(int type) const
{
    return RequireRow(GetData<UnitviewWarpBean>(UNIT_VIEW_KEY).unitviewmap(), type, UNIT_VIEW_KEY);
}

int DataManager::GetPetSkinLevel(int type) const
{
    return GetUnitViewConfig(type).skinlevel();
}

const BulletviewBean& DataManager::GetBulletViewConfig(int type) const
{
    return RequireRow(GetData<BulletviewWarpBean>(BULLET_VIEW_KEY).bulletviewmap(), type, BULLET_VIEW_KEY);
}

int DataManager::GetLevelCount() const
{
    return GetData<LevelWarpBean>(LEVEL_INFO_KEY).levelmap_size();
}

const LevelBean& DataManager::RequireLevel(int levelIndex) const
{
    // Stages are found by position, not by an id in the row: stage 1 is row 0. The table must
    // therefore list its stages in order and without gaps. Stage 0 and negative numbers throw, as
    // does one past the end.
    const auto& levels = GetData<LevelWarpBean>(LEVEL_INFO_KEY).levelarray();
    if (levelIndex < 1 || levelIndex > levels.size())
        throw Error("No row {} in {}", levelIndex, LEVEL_INFO_KEY);
    return levels[levelIndex - 1];
}

const LevelBean* DataManager::GetLevelConfig(int levelIndex) const
{
    // Only a number that is too high gives null. A stage below 1 still reaches RequireLevel and
    // throws.
    return levelIndex > GetData<LevelWarpBean>(LEVEL_INFO_KEY).levelarray_size() ? nullptr : &RequireLevel(levelIndex);
}

const LevelBean& DataManager::GetLevelConfigOrLast(int levelIndex) const
{
    // With 50 stages, a player at stage 51 gets stage 50. In an empty table the minimum is 0 or
    // less, and RequireLevel throws.
    return RequireLevel(std::min(levelIndex, GetData<LevelWarpBean>(LEVEL_INFO_KEY).levelarray_size()));
}

std::vector<const LevelorderBean*> DataManager::GetLevelWaveConfig(int levelIndex) const
{
    std::vector<const LevelorderBean*> waves;
    // The waves come out in table order without sorting, so the rows of a stage must be written in
    // the order of play. A stage without rows gives an empty list. The pointers lead into the
    // parsed table, which outlives the returned vector.
    for (const LevelorderBean& wave : GetData<LevelorderWarpBean>(LEVEL_WAVE_INFO_KEY).levelorderarray())
    {
        if (wave.level() == levelIndex)
            waves.push_back(&wave);
    }
    return waves;
}

const LeveldropsBean& DataManager::GetDrops(int levelIndex) const
{
    return RequireRow(GetData<LeveldropsWarpBean>(LEVEL_DROP_KEY).leveldropsmap(), levelIndex, LEVEL_DROP_KEY);
}

const LevelfirstclearrewardsBean& DataManager::GetFirstDrops(int levelIndex) const
{
    const auto& table = GetData<LevelfirstclearrewardsWarpBean>(LEVEL_FIRST_DROP_KEY);
    return RequireRow(table.levelfirstclearrewardsmap(), levelIndex, LEVEL_FIRST_DROP_KEY);
}

std::vector<PetDrop> DataManager::GetLevelDropPets(int levelIndex) const
{
    const auto& row = GetDrops(levelIndex);
    return PetDrops({LEVEL_DROP_KEY, row.dropspet(), row.dropspetcount(), &row.dropspetrate()});
}

std::vector<ItemDrop> DataManager::GetLevelDropItems(int levelIndex) const
{
    const auto& row = GetDrops(levelIndex);
    return ItemDrops({LEVEL_DROP_KEY, row.dropsitem(), row.dropsitemcount(), &row.dropsitemrate()});
}

std::vector<PetDrop> DataManager::GetLevelFirstDropPets(int levelIndex) const
{
    const auto& row = GetFirstDrops(levelIndex);
    // This table has no list of rates, so Rates stays null and each reward gets CERTAIN.
    return PetDrops({LEVEL_FIRST_DROP_KEY, row.rewardspettype(), row.rewardspetcount()});
}

std::vector<ItemDrop> DataManager::GetLevelFirstDropItems(int levelIndex) const
{
    const auto& row = GetFirstDrops(levelIndex);
    return ItemDrops({LEVEL_FIRST_DROP_KEY, row.rewardsitemtype(), row.rewardsitemcount()});
}

const MasterskillBean& DataManager::GetSkillConfig(int skillType) const
{
    return RequireRow(GetData<MasterskillWarpBean>(SKILL_INFO).masterskillmap(), skillType, SKILL_INFO);
}

std::vector<int> DataManager::GetEnableSkills() const
{
    std::vector<int> groups;
    // The keys come from the raw bytes because the order of the offer must follow the table. A
    // hero skill's type is its group times ten plus a last digit, so 2011 yields group 201, and
    // two skills of one group would yield it twice.
    for (const int type : GetMapKeys(SKILL_INFO))
    {
        if (IsHeroSkill(type))
            groups.push_back(GetSkillGroup(type));
    }
    return groups;
}

std::vector<int> DataManager::GetLevelDropSkills(int level) const
{
    const std::string& skills = RequireLevel(level).skills();
    // An empty field means no restriction, so every hero skill may drop.
    return skills.empty() ? GetEnableSkills() : ParseIds(skills);
}

std::optional<std::string> DataManager::GetLevelDropSkillOrder(int level, int index) const
{
    const auto& orders = RequireLevel(level).skillsattrorder();
    // With three scripted offers, the indexes 0 to 2 give one and 3 gives none. The text is
    // returned unparsed.
    if (index >= orders.size())
        return std::nullopt;
    return At(orders, index, LEVEL_INFO_KEY);
}

std::vector<int> DataManager::ParseIds(std::string_view text)
{
    std::vector<int> ids;
    // "201|20101" gives 201 and 20101, and an empty text gives an empty list. An empty piece, as
    // in "201||5", or a number too big for an int sets an error.
    for (const auto piece : std::views::split(text, '|'))
    {
        const auto [end, error] = std::from_chars(piece.begin(), piece.end(), ids.emplace_back());
        // Parsing stops at the first character that is no digit, so "20x" reads 20 without an
        // error. Only the check of the end tells that the piece was not used up.
        if (error != std::errc() || end != piece.end())
            throw Error("\"{}\" is not a list of ids", text);
    }
    return ids;
}

const SkillattrBean& DataManager::GetSkillAttr(int attrType) const
{
    return RequireRow(GetData<SkillattrWarpBean>(SKILL_ATTR_INFO).skillattrmap(), attrType, SKILL_ATTR_INFO);
}

bool DataManager::IsSkillAttr(int type) const
{
    return GetData<SkillattrWarpBean>(SKILL_ATTR_INFO).skillattrmap().contains(type);
}

std::vector<int> DataManager::GetSkillAttrs(int group) const
{
    std::vector<int> types;
    for (const SkillattrBean& attr : GetData<SkillattrWarpBean>(SKILL_ATTR_INFO).skillattrarray())
    {
        // An upgrade names its group in the parent field, so membership does not depend on how its
        // own type is numbered.
        if (attr.parent() == group)
            types.push_back(attr.type());
    }
    return types;
}

std::string DataManager::GetSkillName(int type) const
{
    // Group 201 asks for the text HERO_SKILL_NAME_201. Groups and upgrades share this one series
    // of text keys, which is why their numbers must not overlap.
    return LocalizationManager::Instance().GetText(fmt::format("HERO_SKILL_NAME_{}", type));
}

std::string DataManager::GetSkillDesc(int type, const google::protobuf::RepeatedField<float>& args) const
{
    // The arguments are passed on in order as the values for the text's placeholders. By default
    // there are none.
    const std::vector<Localization::FormatArg> numbers(args.begin(), args.end());
    return LocalizationManager::Instance().GetText(fmt::format("HERO_SKILL_DES_{}", type), numbers);
}

float DataManager::GetEnemyHurtSpeedDownRatio() const
{
    // The table holds thousandths, so 600 gives 0.6. The cast comes before the division, which
    // would otherwise drop the fraction.
    return static_cast<float>(GetPlayerConfig().enemyhurtspeeddownratio()) / 1000;
}

float DataManager::GetEnemyHurtSpeedDownTime() const
{
    // Stored in milliseconds: 1500 gives 1.5 seconds.
    return static_cast<float>(GetPlayerConfig().enemyhurtspeeddowntime()) / 1000;
}

int DataManager::GetBattleChoosePetAtkUpRatio() const
{
    return GetPlayerConfig().petatkuppergetskill();
}
}

/*
 * Checks the tables against each other, against the texts and against the assets in the archives,
 * and throws at the first row that does not fit. CheckReferences walks two lists of rules,
 * REFERENCES and PARALLEL_LISTS, and then the rules that need code of their own. CheckTexts and
 * CheckPicturesAndSounds mostly build names from keys and fields and look those up. A table that
 * is absent has no rows to check, but a nonzero id that must be found in it still fails.
 */
#include "ArchiveBuilder/Tables/TableChecks.h"

#include <ranges>
#include <span>

namespace ArchiveBuilder
{
namespace
{
/// A table in which an id may be found, under the key id * `Factor`.
struct Target
{
    std::string_view Table;
    int Factor = 1;
};

// In each row of `Table`, every nonzero id in each of `Fields` must be found in one of `Targets`.
struct Reference
{
    std::string_view Table;
    std::vector<std::string> Fields;
    std::vector<Target> Targets;  ///< Any one of them will do.
};

// Fields that must hold equally many values within a row. The first is the one that the others are
// compared with.
struct ParallelLists
{
    std::string_view Table;
    std::vector<std::string> Fields;
};

constexpr Target UNIT{"logic-Unit"};
constexpr Target RESOURCE{"item-Resource"};
// Ids of this target are group numbers: group 12 is looked up as row 120.
constexpr Target SKILL_GROUP{"skill-Masterskill", 10};
constexpr Target UPGRADE{"skill-Skillattr"};
// Must stay above REFERENCES, which copies it at start-up: objects in one source file are
// initialised from top to bottom.
const std::vector<Target> ITEM = {RESOURCE, {"item-Bait"}, {"item-Fish"}, {"item-Fishstone"}};

// Two entries may point at each other, as those of logic-Unit and view-Unitview do, so that a type
// missing on either side is caught. A field name that the schema lacks throws as soon as the table
// has a row. A rule that holds for some rows only cannot be written here and needs a function
// below.
const Reference REFERENCES[] = {
    {"logic-Unit", {"type"}, {{"view-Unitview"}}},
    {"logic-Unit", {"bulletType"}, {{"logic-Bullet"}}},
    {"logic-Bullet", {"type"}, {{"view-Bulletview"}}},
    {"view-Unitview", {"type"}, {UNIT}},
    {"view-Bulletview", {"type"}, {{"logic-Bullet"}}},
    {"skill-Masterskill", {"bindAttr"}, {UPGRADE}},
    {"skill-Skillattr", {"parent"}, {SKILL_GROUP}},
    {"level-Level", {"level"}, {{"level-Leveldrops"}}},
    {"level-Level", {"level"}, {{"level-Levelfirstclearrewards"}}},
    {"level-Level", {"heroType", "idleRewardsPetType"}, {UNIT}},
    {"level-Level", {"skills"}, {SKILL_GROUP}},
    {"level-Level", {"skillsAttrOrder"}, {SKILL_GROUP, UPGRADE}},
    {"level-Level", {"idleRewardsItemType"}, ITEM},
    {"level-Levelorder", {"level"}, {{"level-Level"}}},
    {"level-Levelorder", {"enemyType"}, {UNIT}},
    {"level-Leveldrops", {"dropsPet"}, {UNIT}},
    {"level-Leveldrops", {"dropsItem"}, ITEM},
    {"level-Levelfirstclearrewards", {"rewardsPetType"}, {UNIT}},
    {"level-Levelfirstclearrewards", {"rewardsItemType"}, ITEM},
    {"item-Bait", {"type"}, {{"fish-Fishbait"}}},
    {"item-Fish", {"rare"}, {{"fish-Fishrare"}}},
    {"fish-Fishbait", {"type"}, {{"item-Bait"}}},
    {"fishstone-Fishstonerandom", {"type"}, {{"item-Fishstone"}}},
    {"fishstone-Fishstonerandom", {"attr"}, {{"fishstone-Fishstoneattr"}}},
    {"pet-Petleveluplevel", {"materialRare"}, {{"fish-Fishrare"}}},
    {"talent-Talenttree", {"points"}, {{"talent-Talentpoint"}}},
    {"talent-Talenttree", {"obtainNeedItem", "changeNeedItem"}, {RESOURCE}},
    {"gacha-Gachapetweight1", {"petType"}, {UNIT}},
    {"gacha-Gachapetweight1", {"petRare"}, {{"gacha-Gacharareweight1"}}},
    {"iap-Skarvelscoin", {"item"}, ITEM},
    {"iap-Firstrecharge", {"item"}, ITEM},
    {"iap-Firstrecharge", {"petType"}, {UNIT}},
    {"iap-Monthlycard", {"purchaseItemType", "dailyItemType"}, ITEM},
    {"eventlogin-Eventloginrewards", {"rewardsPetType"}, {UNIT}},
    {"eventlogin-Eventloginrewards", {"rewardsItemType"}, {RESOURCE}},
};

// A table has one entry for each group of lists that belong together. In level-Level the item
// lists may have three values while the pet lists have two.
const ParallelLists PARALLEL_LISTS[] = {
    {"skill-Masterskill", {"bindAttr", "bindCount"}},
    {"level-Level", {"idleRewardsItemType", "idleRewardsItemCount", "idleRewardsItemWeight"}},
    {"level-Level", {"idleRewardsPetType", "idleRewardsPetWeight"}},
    {"level-Levelorder", {"enemyType", "enemyCount"}},
    {"level-Levelorder", {"modifier", "modifierArg"}},
    {"level-Leveldrops", {"dropsPet", "dropsPetCount", "dropsPetRate"}},
    {"level-Leveldrops", {"dropsItem", "dropsItemCount", "dropsItemRate"}},
    {"level-Levelfirstclearrewards", {"rewardsItemType", "rewardsItemCount"}},
    {"level-Levelfirstclearrewards", {"rewardsPetType", "rewardsPetCount"}},
    {"fish-Fishbait", {"fishEff", "fishEffArg"}},
    {"pet-Petcombine", {"materialType", "materialRare", "materialCount"}},
    {"iap-Skarvelscoin", {"item", "count"}},
    {"iap-Firstrecharge", {"item", "count"}},
    {"iap-Firstrecharge", {"petType", "petCount"}},
    {"iap-Monthlycard", {"purchaseItemType", "purchaseItemCount"}},
    {"iap-Monthlycard", {"dailyItemType", "dailyItemCount"}},
    {"eventlogin-Eventloginrewards", {"rewardsPetType", "rewardsPetCount"}},
    {"eventlogin-Eventloginrewards", {"rewardsItemType", "rewardsItemCount"}},
};

/// The upgrades whose argument is the type of a summoned enemy.
const std::set<int> SUMMON_UPGRADES = {1000802, 1000902, 1000903};

// Unit keys from 101 to 1000 are treated as enemies and those from 1001 as pets; lower ones need
// no unit text or picture here. A pet's key is its kind times 100 plus its rarity, so 1203 is kind
// 12 with rarity 3.
constexpr int FIRST_ENEMY = 101;
constexpr int FIRST_PET = 1001;
// Compared with whole keys of skill-Masterskill, not with group numbers. Rows from here on need no
// card text and no skill icon.
constexpr int FIRST_PET_SKILL = 10000;
/// Below it a unit's skill is a group.
constexpr int FIRST_SKILL_TYPE = 1000;
/// An iconModifier above this names a second skill group.
constexpr int LAST_BADGE = 200;
/// A pet's screen shows its main skill as line 0, then these.
constexpr int PET_BONUS_LINES = 4;

// The span points into the table's own rows, so `tables` must outlive it. An absent table gives an
// empty span, and loops over it do nothing.
std::span<const ConfigRow> RowsOf(const ConfigTables& tables, std::string_view key)
{
    const auto table = tables.find(key);
    return table == tables.end() ? std::span<const ConfigRow>() : table->second.Rows();
}

/// An id of 0 names nothing.
void RequireRow(const ConfigTables& tables, const ConfigRow& row, std::string_view field, int id,
                const std::vector<Target>& targets)
{
    // Group 12 with factor 10 looks for key 120. The product is taken in 64 bits because it may
    // not fit an int. A target table that is absent counts as one without the id.
    const auto holdsId = [&](const Target& target) {
        const auto table = tables.find(target.Table);
        return table != tables.end() && table->second.Contains(static_cast<int>(int64_t{id} * target.Factor));
    };
    if (id == 0 || std::ranges::any_of(targets, holdsId))
        return;

    // The set names each table once, even if two targets share it.
    std::set<std::string_view> names;
    for (const Target& target : targets)
        names.insert(target.Table);
    row.Fail("{} {} has no row in {}", field, id, fmt::join(names, " or "));
}

void CheckPets(const ConfigTables& tables)
{
    for (const ConfigRow& unit : RowsOf(tables, UNIT.Table))
    {
        if (unit.Key < FIRST_PET)
            continue;

        // Pet 1203 needs row 12 in pet-Petleveluptype. If pet-Petcombine has a rule with key 3
        // whose targetRare is 4, unit 1204 must exist too. A rarity without a rule asks for no
        // merged pet.
        const int kind = unit.Key / 100;
        RequireRow(tables, unit, "The pet kind", kind, {{"pet-Petleveluptype"}});
        // A missing merged pet is reported at the rule's line, not at the unit's.
        for (const ConfigRow& rule : RowsOf(tables, "pet-Petcombine"))
            if (rule.Key == unit.Key % 100)
                RequireRow(tables, rule, "The merged pet", kind * 100 + rule.Ids("targetRare").front(), {UNIT});
    }
}

/// A unit's skills are attached in list order: a group below 1000 or a skill type, then the upgrades of a group that it
/// already has. No two lead to one group.
void CheckUnitSkills(const ConfigTables& tables)
{
    // Maps each upgrade to its group, so that the loop below can tell an upgrade from a skill by
    // its id alone.
    std::map<int, int> parents;
    for (const ConfigRow& upgrade : RowsOf(tables, UPGRADE.Table))
        parents[upgrade.Key] = upgrade.Ids("parent").front();

    for (const ConfigRow& unit : RowsOf(tables, UNIT.Table))
    {
        // Holds the groups that the unit has so far, so it starts empty for each unit and fills in
        // list order.
        std::set<int> groups;
        for (const int id : unit.Ids("skill"))
        {
            if (id == 0)
                continue;
            // Comes before the other reading of an id, so an id that is a key of skill-Skillattr
            // is always taken as an upgrade. It adds no group, which lets a unit have several
            // upgrades of one group.
            if (const auto parent = parents.find(id); parent != parents.end())
            {
                if (!groups.contains(parent->second))
                    unit.Fail("The upgrade {} comes before a skill of its group {}", id, parent->second);
                continue;
            }

            // Id 120 is a group and needs row 1200. Id 1203 is a skill type, needs row 1203 itself
            // and belongs to group 120 as well, so a unit that lists both fails.
            const bool isGroup = id < FIRST_SKILL_TYPE;
            RequireRow(tables, unit, "skill", id, {isGroup ? SKILL_GROUP : Target{SKILL_GROUP.Table}});
            if (!groups.insert(isGroup ? id : id / SKILL_GROUP.Factor).second)
                unit.Fail("The skill {} is a second one of its group", id);
        }
    }
}

void CheckUpgrades(const ConfigTables& tables)
{
    for (const ConfigRow& upgrade : RowsOf(tables, UPGRADE.Table))
    {
        // Values up to 200 are not looked up. From 201 on they are groups, so 201 needs row 2010.
        if (const int icon = upgrade.Ids("iconModifier").front(); icon > LAST_BADGE)
            RequireRow(tables, upgrade, "iconModifier", icon, {SKILL_GROUP});
        // `arg` names units in these upgrades only, which is why REFERENCES has no entry for it.
        if (SUMMON_UPGRADES.contains(upgrade.Key))
            for (const int type : upgrade.Ids("arg"))
                RequireRow(tables, upgrade, "arg", type, {UNIT});
    }
}

void CheckUnitTexts(const ConfigRow& unit, const TextTable& texts)
{
    if (unit.Key >= FIRST_PET)
    {
        // Pet 1203 needs PET_NAME_12, PET_SKILL_NAME_12, PET_RARE_3 and PET_DES_12_0 to
        // PET_DES_12_4. All pets of a kind share these, apart from the rarity.
        const int kind = unit.Key / 100;
        texts.Require(unit.Source, fmt::format("PET_NAME_{}", kind));
        texts.Require(unit.Source, fmt::format("PET_SKILL_NAME_{}", kind));
        texts.Require(unit.Source, fmt::format("PET_RARE_{}", unit.Key % 100));
        for (int line = 0; line <= PET_BONUS_LINES; ++line)
            texts.Require(unit.Source, fmt::format("PET_DES_{}_{}", kind, line));
    }
    else if (unit.Key >= FIRST_ENEMY)
    {
        // The id goes into the name as it stands, so an upgrade in an enemy's list needs a
        // SKILL_DES text as well.
        for (const int skill : unit.Ids("skill"))
            if (skill != 0)
                texts.Require(unit.Source, fmt::format("SKILL_DES_{}", skill));
    }
}

void CheckSkillTexts(const ConfigTables& tables, const TextTable& texts)
{
    // `arguments` is how many values the description is given; a description that needs more is
    // refused.
    const auto requireCard = [&](const ConfigRow& row, int id, int arguments) {
        texts.Require(row.Source, fmt::format("HERO_SKILL_NAME_{}", id));
        texts.Require(row.Source, fmt::format("HERO_SKILL_DES_{}", id), arguments);
    };
    // Rows 120 and 121 both ask for the card of group 12. Its description is given no arguments.
    for (const ConfigRow& skill : RowsOf(tables, SKILL_GROUP.Table))
        if (skill.Key < FIRST_PET_SKILL)
            requireCard(skill, skill.Key / 10, 0);
    // An upgrade whose maxCount is 0 needs no card. The others use their whole key, and their
    // description is given one argument for each value in printArg.
    for (const ConfigRow& upgrade : RowsOf(tables, UPGRADE.Table))
        if (upgrade.Ids("maxCount").front() > 0)
            requireCard(upgrade, upgrade.Key, upgrade.Count("printArg"));
}

/// The sprites and sounds that the game asks for by a name made from a row.
class AssetNeeds
{
public:
    explicit AssetNeeds(const std::map<std::string, ArchiveContents, std::less<>>& archives) : _archives(archives) {}

    void Sprite(const ConfigRow& row, std::string_view archive, const std::string& name) const
    {
        Require(row, "sprite", AssetKind::SPRITE, archive, name);
    }

    void Sound(const ConfigRow& row, const std::string& name) const
    {
        Require(row, "sound", AssetKind::SOUND, "Sounds", name);
    }

private:
    // Fails in the same words whether the archive is absent, the name is not in it or the asset
    // there is of another kind. A sound under a sprite's name therefore does not count as the
    // sprite.
    void Require(const ConfigRow& row, std::string_view what, std::string_view kind, std::string_view archive,
                 const std::string& name) const
    {
        const auto found = _archives.find(archive);
        if (found == _archives.end())
            row.Fail("There is no {} {}/{}", what, archive, name);
        const auto asset = found->second.Assets.find(name);
        if (asset == found->second.Assets.end() || asset->second.Kind != kind)
            row.Fail("There is no {} {}/{}", what, archive, name);
    }

    // Only borrowed, so the map must outlive this object.
    const std::map<std::string, ArchiveContents, std::less<>>& _archives;
};

void CheckUnitPictures(const ConfigTables& tables, const AssetNeeds& needs)
{
    // Not const, because the lookup below uses operator[], which gives skin 0 to a pet without a
    // row in view-Unitview.
    std::map<int, int> skins;
    for (const ConfigRow& view : RowsOf(tables, "view-Unitview"))
        skins[view.Key] = view.Ids("skinLevel").front();

    for (const ConfigRow& unit : RowsOf(tables, UNIT.Table))
    {
        // Pet 1203 with skinLevel 1 needs item_12_1, so rarities with the same skin share a
        // picture. An enemy's picture has its whole key, as in enemy_101.
        if (unit.Key >= FIRST_PET)
            needs.Sprite(unit, "UIIcons", fmt::format("item_{}_{}", unit.Key / 100, skins[unit.Key]));
        else if (unit.Key >= FIRST_ENEMY)
            needs.Sprite(unit, "UIIcons", fmt::format("enemy_{}", unit.Key));
    }
}
}

void CheckReferences(const ConfigTables& tables)
{
    // Ids gives a single field as a list of one and cuts texts at '|', so this one loop serves
    // every kind of field.
    for (const auto& [table, fields, targets] : REFERENCES)
        for (const ConfigRow& row : RowsOf(tables, table))
            for (const std::string& field : fields)
                for (const int id : row.Ids(field))
                    RequireRow(tables, row, field, id, targets);

    // Count takes a single field as 1 and a list as its number of values; '|' inside a text does
    // not add to it.
    for (const auto& [table, fields] : PARALLEL_LISTS)
        for (const ConfigRow& row : RowsOf(tables, table))
            for (const std::string& field : fields)
                if (row.Count(field) != row.Count(fields.front()))
                    row.Fail("{} and {} differ in length", fields.front(), field);

    CheckPets(tables);
    CheckUnitSkills(tables);
    CheckUpgrades(tables);
}

void CheckTexts(const ConfigTables& tables, const TextTable& texts)
{
    CheckSkillTexts(tables, texts);

    for (const ConfigRow& unit : RowsOf(tables, UNIT.Table))
        CheckUnitTexts(unit, texts);

    // Pairs every rule with every kind, whether or not such a unit exists: targetRare 4 and kind
    // 12 need PET_COMBINE_DES_1204.
    for (const ConfigRow& rule : RowsOf(tables, "pet-Petcombine"))
        for (const ConfigRow& kind : RowsOf(tables, "pet-Petleveluptype"))
            texts.Require(rule.Source,
                          fmt::format("PET_COMBINE_DES_{}", kind.Key * 100 + rule.Ids("targetRare").front()));

    // Each item needs a name and a description, such as ITEM_NAME_7 and ITEM_DES_7. Rows of
    // item-Fishstone are not asked for theirs, though their pictures are checked below.
    for (const std::string_view table : {"item-Resource", "item-Bait", "item-Fish"})
        for (const ConfigRow& item : RowsOf(tables, table))
            for (const std::string_view aspect : {"NAME", "DES"})
                texts.Require(item.Source, fmt::format("ITEM_{}_{}", aspect, item.Key));

    for (const ConfigRow& stage : RowsOf(tables, "level-Level"))
        texts.Require(stage.Source, fmt::format("LEVEL_NAME{}", stage.Key));

    // Given one argument, the text may use {0} but not {1}.
    for (const ConfigRow& point : RowsOf(tables, "talent-Talentpoint"))
        texts.Require(point.Source, fmt::format("TALENT_DESC_{}", point.Ids("attributes").front()), 1);

    // The odds screen numbers its groups down from 4, the rarest first.
    int title = 4;
    // Walks from the last row to the first. With four rows the last needs title 4 and the first
    // title 1.
    for (const ConfigRow& rarity : RowsOf(tables, "gacha-Gacharareweight1") | std::views::reverse)
        texts.Require(rarity.Source, fmt::format("GACHA_PROBABILITY_TITLE_{}", title--));

    // These cells hold whole text keys, so nothing is built from the row. An empty one stands for
    // no text.
    for (const ConfigRow& guide : RowsOf(tables, "tutorial-Tutorial"))
        for (const std::string& key : guide.Texts("text"))
            if (!key.empty())
                texts.Require(guide.Source, key);
}

void CheckPicturesAndSounds(const ConfigTables& tables,
                            const std::map<std::string, ArchiveContents, std::less<>>& archives)
{
    const AssetNeeds needs(archives);
    CheckUnitPictures(tables, needs);

    for (const std::string_view table : {"item-Resource", "item-Bait", "item-Fish", "item-Fishstone"})
        for (const ConfigRow& item : RowsOf(tables, table))
            needs.Sprite(item, "UIIcons", fmt::format("item_{}", item.Key));
    // A fish needs this picture besides its item_ one above.
    for (const ConfigRow& fish : RowsOf(tables, "item-Fish"))
        needs.Sprite(fish, "UIIcons", fmt::format("fish_{}", fish.Key));

    for (const ConfigRow& point : RowsOf(tables, "talent-Talentpoint"))
        needs.Sprite(point, "UIIcons", fmt::format("Talent_{}", point.Ids("icon").front()));

    // Rows 120 and 121 share skillIcon_12, just as they share a card text.
    for (const ConfigRow& skill : RowsOf(tables, SKILL_GROUP.Table))
        if (skill.Key < FIRST_PET_SKILL)
            needs.Sprite(skill, "UISkillIcons", fmt::format("skillIcon_{}", skill.Key / SKILL_GROUP.Factor));

    // A stage that is not yet reached shows its banner dimmed.
    for (const ConfigRow& stage : RowsOf(tables, "level-Level"))
        if (const int banner = stage.Ids("banner").front(); banner != 0)
            needs.Sprite(stage, "TexturesIcons", fmt::format("banner{}d", banner));

    for (const ConfigRow& guide : RowsOf(tables, "tutorial-Tutorial"))
        for (const std::string& sound : guide.Texts("sound"))
            if (!sound.empty())
                needs.Sound(guide, sound);
}
}

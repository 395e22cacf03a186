#pragma once

#include "Game/Data/DataTypes.h"
#include "Game/Data/TableFile.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Game::Data
{
/// The only reader of the configuration tables. A table is parsed at its first look-up, and its rows stay valid for
/// the rest of the run. A look-up that returns a reference throws, naming the table and the id, when there is no row.
class DataManager
{
public:
    template <typename Row>
    using Rows = google::protobuf::RepeatedPtrField<Row>;

    static constexpr std::string_view UNIT_INFO_KEY = "logic-Unit";
    static constexpr std::string_view BULLET_INFO_KEY = "logic-Bullet";
    static constexpr std::string_view UNIT_VIEW_KEY = "view-Unitview";
    static constexpr std::string_view BULLET_VIEW_KEY = "view-Bulletview";
    static constexpr std::string_view SKILL_INFO = "skill-Masterskill";
    static constexpr std::string_view SKILL_ATTR_INFO = "skill-Skillattr";
    static constexpr std::string_view LEVEL_INFO_KEY = "level-Level";
    static constexpr std::string_view LEVEL_WAVE_INFO_KEY = "level-Levelorder";
    static constexpr std::string_view LEVEL_DROP_KEY = "level-Leveldrops";
    static constexpr std::string_view LEVEL_FIRST_DROP_KEY = "level-Levelfirstclearrewards";
    static constexpr std::string_view ITEM_RES_INFO = "item-Resource";
    static constexpr std::string_view ITEM_FISH = "item-Fish";
    static constexpr std::string_view ITEM_PAGE_INFO = "item-Itempage";
    static constexpr std::string_view FISH_CONFIG = "fish-Fishconfig";
    static constexpr std::string_view FISH_BAIT = "fish-Fishbait";
    static constexpr std::string_view PET_MERGE_KEY = "pet-Petcombine";
    static constexpr std::string_view PET_LEVEL_UP_TYPE = "pet-Petleveluptype";
    static constexpr std::string_view PET_LEVEL_UP_LEVEL = "pet-Petleveluplevel";
    static constexpr std::string_view PLAYER_INFO = "player-Configplayer";
    static constexpr std::string_view TALENT_TREE_INFO = "talent-Talenttree";
    static constexpr std::string_view TALENT_POINT_INFO = "talent-Talentpoint";
    static constexpr std::string_view GUIDE_INFO = "tutorial-Tutorial";
    static constexpr std::string_view GACHA_INFO = "gacha-Gachapetweight1";
    static constexpr std::string_view IAP_INFO = "iap-Skarvelscoin";
    static constexpr std::string_view FIRST_RECHARGE = "iap-Firstrecharge";
    static constexpr std::string_view SIGN_CONFIT_INFO = "eventlogin-Eventloginconfig";
    static constexpr std::string_view SIGN_INFO = "eventlogin-Eventloginrewards";

    static DataManager& Instance();

    /// Loads the tables of the archive "Data", then calls back.
    void Init(std::function<void()> callback);
    /// Replaces every table. Nothing is parsed yet. Throws when two files share a key.
    void Load(std::vector<TableFile> files);

    const UnitBean& GetUnitConfig(int type) const;
    /// How many kinds of enemy there are, bosses included.
    int GetEnemyCount() const;
    const BulletBean& GetBulletConfig(int type) const;
    const UnitviewBean& GetUnitViewConfig(int type) const;
    int GetPetSkinLevel(int type) const;
    const BulletviewBean& GetBulletViewConfig(int type) const;

    int GetLevelCount() const;
    /// Stages count from 1. Null past the last stage.
    const LevelBean* GetLevelConfig(int levelIndex) const;
    /// For the player's own stage, which is one past the table once the last stage has been cleared.
    const LevelBean& GetLevelConfigOrLast(int levelIndex) const;
    /// The stage's waves, in the order in which they come.
    std::vector<const LevelorderBean*> GetLevelWaveConfig(int levelIndex) const;
    /// One entry for each separate chance.
    std::vector<PetDrop> GetLevelDropPets(int levelIndex) const;
    std::vector<ItemDrop> GetLevelDropItems(int levelIndex) const;
    std::vector<PetDrop> GetLevelFirstDropPets(int levelIndex) const;
    std::vector<ItemDrop> GetLevelFirstDropItems(int levelIndex) const;

    const MasterskillBean& GetSkillConfig(int skillType) const;
    bool IsSkillGroup(int type) const { return type < 1000; }
    int GetSkillGroup(int skillType) const { return skillType / 10; }
    bool IsHeroSkill(int type) const { return type < 10000; }
    /// The group of every hero skill, in table order.
    std::vector<int> GetEnableSkills() const;
    /// The skill groups that a stage's drops may offer.
    std::vector<int> GetLevelDropSkills(int level) const;
    /// The scripted offer after `index` battles on a stage: see ParseIds. None when the script has run out.
    std::optional<std::string> GetLevelDropSkillOrder(int level, int index) const;
    /// Reads "201|20101". Throws for a piece that is not a number.
    static std::vector<int> ParseIds(std::string_view text);
    const SkillattrBean& GetSkillAttr(int attrType) const;
    bool IsSkillAttr(int type) const;
    /// Every upgrade of a skill group, in table order.
    std::vector<int> GetSkillAttrs(int group) const;
    /// `type` is a skill group or an upgrade.
    std::string GetSkillName(int type) const;
    std::string GetSkillDesc(int type, const google::protobuf::RepeatedField<float>& args = {}) const;

    /// The factor on an enemy's velocity after a plain hit.
    float GetEnemyHurtSpeedDownRatio() const;
    /// How long that lasts, in seconds.
    float GetEnemyHurtSpeedDownTime() const;
    /// The per mille of attack that every pet gains with each skill picked.
    int GetBattleChoosePetAtkUpRatio() const;

    int GetPetRare(int petType) const { return petType % 100; }
    int GetPetBaseType(int petType) const { return petType / 100; }
    /// From 1 to 7.
    int GetPetRareColorIndex(int petType) const;
    /// Null when pets of this type's rarity cannot merge.
    const PetcombineBean* GetPetMergeConfig(int type) const;
    int GetPetMaxLevel() const;
    /// The cost of the step from `level` to the next.
    LevelUpCost GetPetLevelUpFishInfo(int basePetType, int level) const;
    /// 0 when no fish has this rarity and material.
    int GetPetLevelUpFishType(int fishRare, Const mat) const;
    /// The attack that a pet has gained by this level.
    int GetPetLevelAtk(int level) const;
    /// The formation slots that the logged-in player has at a stage.
    int GetUnlockPetCount(int level) const;

    const Rows<TalenttreeBean>& GetTalentTree() const;
    /// The tree's deepest level; 0 when it is empty.
    int GetTalentTreeCount() const;
    const TalenttreeBean* GetTalentLevelConfig(int level) const;
    const TalentpointBean& GetTalentPoint(int type) const;
    const TutorialBean& GetGuideInfo(int type) const;

    /// An item's class; NONE when it has none.
    Const GetItemType(int type) const;
    int GetFishCount() const;
    /// `type` is a fish.
    QTEInfo GetPetQTEInfo(int type) const;
    /// Degrees a second.
    int GetFishPointerSpeed() const;
    const FishbaitBean* GetFishBait(int type) const;

    /// The gacha's pets by rarity: group 0 holds rarity 2.
    std::vector<std::vector<const Gachapetweight1Bean*>> GetGachaRatioPets() const;
    bool IsSignRewardOpen() const;
    /// `index` is the day, from 1.
    SignReward GetSignRewardInfo(int index) const;
    /// The stamina cap.
    int GetMaxStrength() const;
    /// The stamina that a battle costs.
    int GetCostStrength() const;
    int GetCostCachaOne() const;
    int GetCostCachaTen() const;
    /// The length of one idle period, in seconds.
    int GetIdleRewardTime() const;
    /// The seconds after which the idle chest is full.
    int GetIdleMaxRewardTime() const;

    /// The packs of premium currency.
    const Rows<SkarvelscoinBean>& GetIapInfos() const;
    const SkarvelscoinBean& GetIapInfo(int type) const;
    /// The pack with this identifier as the table writes it, or 0.
    int GetIapType(std::string_view productid) const;
    /// Every product of the four shop tables. GetIapIdentifier and GetIapPrice answer from the latest such list.
    std::vector<IapProduct> GetPlatformIapList();
    /// The name that this build sells a product under: the first part becomes the bundle id's last.
    std::string FixIapIdentifier(const std::string& identifier) const;
    const std::string& GetIapIdentifier(int typeIndex) const;
    /// Zeros for an unknown identifier.
    IapPrice GetIapPrice(const std::string& identifier) const;
    /// The first-purchase pack on offer, if any.
    const FirstrechargeBean* GetFirstRecharge() const;

private:
    using Message = google::protobuf::Message;
    using Caches = std::map<std::string, std::unique_ptr<Message>, std::less<>>;

    DataManager() = default;

    template <typename Table>
    const Table& GetData(std::string_view key) const
    {
        return static_cast<const Table&>(GetData(key, Table::default_instance()));
    }

    const Message& GetData(std::string_view key, const Message& prototype) const;
    const std::string& GetBytes(std::string_view key) const;
    /// The keys of a table's map in the order in which they were written, which parsing forgets.
    std::vector<int> GetMapKeys(std::string_view key) const;
    const ConfigplayerBean& GetPlayerConfig() const;
    const LevelBean& RequireLevel(int levelIndex) const;
    const LeveldropsBean& GetDrops(int levelIndex) const;
    const LevelfirstclearrewardsBean& GetFirstDrops(int levelIndex) const;

    std::map<std::string, std::string, std::less<>> _byteMaps;
    mutable Caches _caches;
    /// Tables that a later Load replaced. Callers may still hold their rows.
    std::vector<Caches> _replacedCaches;
    std::unordered_map<int, std::string> _typeIndexToIdentifierMap;
    std::unordered_map<std::string, IapPrice> _identifierToPriceMap;
};
}

namespace Game
{
using Data::DataManager;
}

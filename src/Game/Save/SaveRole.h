#pragma once

#include "Game/Save/SaveTypes.h"
#include "pb/mail.pb.h"
#include "pb/role.pb.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace pb
{
class BUY_GOLD_RESULT;
class PET_EVOLVE;
}

namespace Game
{
/// The client's copy of the player record, reached as `SaveManager::Instance().Role()`. The server is the authority:
/// an operation sends one request, returns at once, and patches the copy when the answer succeeds.
///
/// Unless it says otherwise, a failed operation shows the network toast and calls back with false or with no lists,
/// and one that never reaches the server does not call back. Any callback may be empty.
///
/// Pointers and references into the record last only until the next answer: keep ids or copies. Before the first login
/// the record reads as empty.
class SaveRole
{
public:
    using OnDone = std::function<void(bool success)>;
    using OnItems = std::function<void(const std::optional<ItemList>&)>;
    using OnPets = std::function<void(const std::optional<PetList>&)>;
    using OnRewards = std::function<void(const std::optional<ItemList>&, const std::optional<PetList>&)>;
    /// For the claims that call back on success only.
    using OnClaimed = std::function<void(const ItemList&, const PetList&)>;

    /// Adopts the record of a login. The mail list and the running guide carry over, and no event is raised.
    void Sync(const pb::Role& role);

    int64_t GetUid() const { return _data.uid(); }
    int64_t GetRid() const { return _data.rid(); }
    const std::string& GetRoleName() const { return _data.rolename(); }
    /// The lowest stage not yet cleared: one past the table once all are.
    int GetLevel() const { return _data.currentstage(); }

    /// The amount of one of the three resources; 0 for any other item.
    int64_t GetRes(int type) const;
    int64_t GetSkarvelCoin() const { return _data.res().skarvelcoin(); }
    int64_t GetGold() const { return _data.res().gold(); }
    /// Stamina, with what has grown back since the server last counted it.
    int GetHp() const;
    ServerDateTime GetLastRefreshHpTime() const { return ToDateTime(_data.lastrefreshhptime()); }

    // The tutorial, in SaveRole.cpp.

    bool IsGuideFinish(int type) const;
    /// Counts the step as finished at once, and reports it unless it was finished already.
    void FinishGuide(int type);
    /// The step that goes on in another screen, or 0. Neither sent nor stored.
    int GetLastingGuide() const { return _lastingGuide; }
    void SetLastingGuide(int type) { _lastingGuide = type; }
    /// The sub-step that the guide screen was last opened with.
    int GetSubGuide() const { return _subGuide; }
    void SetSubGuide(int subGuide) { _subGuide = subGuide; }
    /// The guide to merging has not been shown, and three pets of one kind could merge.
    bool IsMergeGuideDue() const;

    // Pets and the gacha, in SaveRolePets.cpp.

    const Repeated<pb::Pet>& GetPets() const { return _data.pets(); }
    const pb::Pet* GetPet(int id) const;
    /// The formation. The levels in it go stale: ask GetPet.
    const Repeated<pb::BattlePet>& GetBattlePets() const { return _data.currentpets(); }
    bool IsBattlePet(int id) const;
    /// Whether the formation has a free place.
    bool CanSetBattlePet() const;
    /// Puts the pet into the formation, or takes it out when it is there.
    void SetBattlePet(int id, OnDone callback);
    /// Every three pets of one type, of rarity 3 or less and outside the formation; nothing when there are none.
    /// Callers include "pb/clientmsgtype.pb.h".
    std::optional<pb::PET_EVOLVE> GetAutoMergeData() const;
    /// Calls back with the pets that take the place of those merged.
    void MergePet(int masterId, const std::vector<int>& materialIds, OnPets callback);
    void MergePet(const pb::PET_EVOLVE& petEvolve, OnPets callback);
    /// Raises PetLevelUpEvent after the callback.
    void PetLevelUp(int petId, int targetLevel, OnDone callback);
    /// Calls back with the items given back, then raises PetLevelResetEvent.
    void ResetPetLevel(int petId, OnItems callback);
    void Gacha(int count, bool isFree, OnPets callback);
    bool HasFreeGacha() const { return _data.gacha().normalgacha().count() <= 0; }

    // The talent tree, in SaveRoleTalents.cpp. A level's parent is the one before it, and its child the one after.

    const Repeated<pb::Talent>& GetTalents() const { return _data.talents(); }
    /// The level taken last, or 0.
    int GetCurrentTalentLevel() const;
    bool IsActiveTalent(int level) const { return GetLevelTalent(level) > 0; }
    bool IsActiveTalent(int level, int point) const { return GetLevelTalent(level) == point; }
    bool HasParentTalent(int level) const { return level != 1; }
    bool IsParentActive(int level) const { return !HasParentTalent(level) || IsActiveTalent(level - 1); }
    bool HasChildTalent(int level) const;
    bool IsChildActive(int level) const { return HasChildTalent(level) && IsActiveTalent(level + 1); }
    /// The point chosen on the child level, or 0.
    int GetChildActive(int level) const { return GetLevelTalent(level + 1); }
    void UpdateTalent(int level, int point, OnDone callback);
    /// Records a choice without asking the server, and raises TalentChangeEvent.
    void ChangeActiveTalent(int level, int point);

    // Fishing, in SaveRoleFishing.cpp. Both requests call back on success only.

    /// What is in stock, in the order in which it was first held.
    ItemList GetFishBaits() const;
    ItemList GetFishes() const;
    /// The line is in the water when there is an event and its bait type is not 0.
    const pb::FishingElem* GetFishElem() const;
    void StartFish(const pb::StItemElem& bait, std::function<void(const pb::FishingElem&)> callback);
    /// Calls back with the catch. The fish enters the book even when it got away.
    void FinishFish(bool success, std::function<void(const ItemList&)> callback);

    // The end of a battle, in SaveRoleBattle.cpp.

    /// `time` is in seconds. Always calls back, even when the server cannot be reached.
    void BattleFinish(int level, const ItemList& itemList, const std::vector<pb::PetInfo>& petList, bool victory,
                      int time, OnRewards callback);
    int GetLevelBattleCount(int level) const;

    // The illustrated book, in SaveRoleBook.cpp.

    /// Records a sight at once; the server hears of it with the next SetIllustration.
    void SetTempIllustration(pb::IllType illType, int type);
    void SetIllustration();
    /// Opens the reward dialog before calling back.
    void RewardIllustration(pb::IllType illType, int type, OnDone callback);
    /// The ids seen, ascending.
    std::vector<int> GetEnemyBookInfo() const;
    std::vector<int> GetSkillBookInfo() const;
    std::vector<int> GetFishBoolInfo() const;
    /// Whether the entry's reward has been collected.
    bool IsEnemyBookReward(int type) const { return _enemyIllusionRewards.contains(type); }
    bool IsSkillBookReward(int type) const { return _skillIllusionRewards.contains(type); }
    bool IsFishBookReward(int type) const { return _fishIllusionRewards.contains(type); }
    /// Whether a reward is waiting to be collected.
    bool HasNoRewardEnemyIll() const;
    bool HasNoRewardSkillIll() const;
    bool HasNoRewardFishIll() const;
    bool HasNoRewardIll() const { return HasNoRewardEnemyIll() || HasNoRewardSkillIll() || HasNoRewardFishIll(); }

    // Mail, in SaveRoleMail.cpp. A refusal shows no toast. Success sets the mails' flags, then raises the mail event.

    /// Fetches the mailbox.
    void GetMailList();
    bool HasNewMail() const;
    /// Unread mail first, then by id.
    std::vector<pb::Mail> GetMails() const;
    const pb::Mail* GetMail(int64_t id) const;
    void ReadMail(int64_t mid) { ReadMail(std::vector{mid}); }
    void ReadMail(const std::vector<int64_t>& mids);
    /// Opens the reward dialog when the mails still held something.
    void DeleteMail(int64_t mid, OnDone callback) { DeleteMail(std::vector{mid}, std::move(callback)); }
    void DeleteMail(const std::vector<int64_t>& mids, OnDone callback);
    /// Collects the attachments and opens the reward dialog.
    void RewardMail(int64_t mid, OnDone callback) { RewardMail(std::vector{mid}, std::move(callback)); }
    void RewardMail(const std::vector<int64_t>& mids, OnDone callback);

    // Sign-in, the idle reward and purchases, in SaveRoleRewards.cpp.

    /// Whether the player has logged in on that many days.
    bool CanSignReward(int index) const { return _data.loginday() >= index; }
    /// Whether any of the five days is unclaimed, reached or not.
    bool CanSignReward() const;
    bool IsSignRewarded(int index) const;
    void SignReward(int index, OnClaimed callback);
    /// When the idle reward was last collected.
    ServerDateTime GetIdleTime() const { return ToDateTime(_data.lastidlerewardtime()); }
    void GetIdleReward(OnClaimed callback);
    /// Applies a purchase that the server granted, and raises IAPFinishEvent.
    void SyncBuyGold(const pb::BUY_GOLD_RESULT& rsp);
    /// Whether the product `id` has never been bought, or fewer than `count` times.
    bool CanBuy(int id, int count) const;
    float GetPayTotal() const { return _data.iapinfo().paytotal(); }
    void BuyGoldFake(int type, OnRewards callback);

    // The account, in SaveRoleAccount.cpp.

    void Signature(const std::string& rawData, std::function<void(const std::optional<std::string>&)> callback);
    void IDCardAuth(const std::string& name, const std::string& number, OnDone callback);
    /// Sends a console command. Success is reported once a fresh login has fetched its effect.
    void Admin(const std::string& cmd, OnDone callback);

protected:
    /// The point chosen on a level, or 0.
    int GetLevelTalent(int level) const;

private:
    using IdSet = std::unordered_set<int>;

    /// Applies the `Sync` and the granted pets of any answer that has them.
    template <typename Result>
    void Apply(const Result& result);
    void SyncAll(const pb::SyncAllItems& items);
    void SyncRes(const pb::ResSync& res);
    void SyncGuide(const google::protobuf::RepeatedField<int>& data);
    void StoreItems(const Repeated<pb::StItemElem>& items);
    ItemList GetItemsOfClass(int itemClass) const;

    void AddPets(const Repeated<pb::Pet>& pets);
    void RemovePet(int petId);
    void RemovePets(const google::protobuf::RepeatedField<int>& materialIds);
    void SetPetLevel(int petId, int level);
    int GetPetCount(int rare) const;

    IdSet& Seen(pb::IllType illType);
    IdSet& Rewarded(pb::IllType illType);

    pb::Role _data;
    ItemList _itemMap;  ///< One entry for each item type ever held. The record's own list stays as it was at login.
    int _lastingGuide = 0;
    int _subGuide = 0;
    IdSet _enemyIllusions;
    IdSet _skillIllusions;
    IdSet _fishIllusions;
    IdSet _enemyIllusionRewards;
    IdSet _skillIllusionRewards;
    IdSet _fishIllusionRewards;
    std::map<pb::IllType, std::vector<int>> _tempIllustrationInfos;  ///< Seen, and not yet reported.
    std::vector<pb::Mail> _mails;
};
}

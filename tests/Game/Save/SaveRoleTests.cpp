/*
 * Runs the player's operations against a local server and checks the client's copy of the player's
 * record. An operation sends a request; its answer patches the copy, raises events and calls back.
 * Note and OnEvent write both into one list, which Heard waits for, joins and empties, so a test
 * can state the exact order as one string. ExpectAFreshLoginToAgree then replaces the patched copy
 * with the server's full record and demands that nothing differs, which shows up a patch that was
 * missed or applied twice.
 */
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Common.h"
#include "Game/Events/SaveEvent.h"
#include "Support/Messages.h"
#include "Support/OnlineTest.h"
#include "pb/clientmsgtype.pb.h"

#include <fmt/ranges.h>

namespace Game
{
namespace
{
using namespace std::chrono_literals;
using Testing::Describe;
using testing::ElementsAre;
using Testing::Parse;

// Numbers and C strings convert to bool in preference to std::string, so a callback that passes
// either needs an overload of its own.
std::string Text(bool value)
{
    return value ? "true" : "false";
}

std::string Text(const std::string& value)
{
    return value;
}

std::string Text(const pb::FishingElem& event)
{
    return std::to_string(event.fishtype());
}

template <typename T>
std::string Text(const std::vector<T>& list)
{
    return "[" + Describe(list) + "]";
}

// Has to stay below the other overloads. The lookup of Text(*value) for a std or pb type does not
// search this namespace when the template is instantiated, so it finds just what is declared
// above. "none" keeps a missing value apart from an empty list, which reads "[]".
template <typename T>
std::string Text(const std::optional<T>& value)
{
    return value ? Text(*value) : "none";
}

/// Writes down the callbacks and the events in their order, and ends by comparing the copy with a fresh login.
class PlayerRecord : public Testing::OnlineTest
{
protected:
    // Listening starts last, so the events of the first login and mail list do not show up in a
    // test's first Heard().
    void SetUp() override
    {
        OnlineTest::SetUp();
        LogIn();
        Role.GetMailList();
        Settle();
        Listen<ResHPChangeEvent, ResGoldChangeEvent, ResCoinChangeEvent, ResUpdateEvent, TalentChangeEvent,
               PetLevelUpEvent, PetLevelResetEvent, IAPFinishEvent, ReadMailEvent, RewardMailEvent, DeleteMailEvent>();
    }

    /// A callback for any operation.
    auto Note()
    {
        // One call makes one entry, its values parted by spaces: two empty lists give "[] []". The
        // lambda holds the fixture's address, so it must not be called after the test has ended.
        return [this](const auto&... values) {
            _heard.push_back(fmt::format("{}", fmt::join(std::array{Text(values)...}, " ")));
        };
    }

    /// Waits for the answers, and gives what has been heard since the last call.
    std::string Heard()
    {
        // Settling first lets pending answers add their entries. The exchange leaves the list
        // empty, so a bare Heard() serves to discard what came before.
        Settle();
        return fmt::format("{}", fmt::join(std::exchange(_heard, {}), ", "));
    }

    // The message's name doubles as the route, so Request has to be the type that was sent, and at
    // least one must have arrived.
    template <typename Request>
    std::string LastSent()
    {
        Request request;
        EXPECT_TRUE(request.ParseFromString(Server.Received(Request::descriptor()->name()).back().Body));
        return request.ShortDebugString();
    }

    template <typename Result>
    void Script(const std::string& route, const std::string& text)
    {
        Server.Answer(route, {200, Parse<Result>(text).SerializeAsString()});
    }

    // The final check covers the whole test so far, so this cannot follow a step that is meant to
    // raise a "TIPS_" toast. The mail list is fetched separately because a login does not bring
    // it.
    void ExpectAFreshLoginToAgree()
    {
        Settle();
        const std::string patched = Everything();
        LogIn();
        Role.GetMailList();
        Settle();
        EXPECT_EQ(patched, Everything());
        EXPECT_EQ(Toasts("TIPS_"), 0);
    }

private:
    // What is not printed here is not compared, so state that a new operation changes has to be
    // added. The flags and numbers are samples chosen to match the stages, books and purchases
    // that the tests use.
    std::string Everything() const
    {
        std::vector<int> formation;
        for (const pb::BattlePet& place : Role.GetBattlePets())
            formation.insert(formation.end(), {place.pos(), place.petelem().id()});
        const std::vector<bool> flags = {
            Role.HasFreeGacha(),         Role.IsGuideFinish(1),       Role.IsGuideFinish(7),
            Role.IsSignRewarded(1),      Role.IsSignRewarded(2),      Role.CanBuy(2001, 1),
            Role.IsEnemyBookReward(101), Role.IsSkillBookReward(201), Role.IsFishBookReward(40001)};
        // The idle time goes in as a raw tick count, and 0 stands for no fish on the line.
        const std::vector<int64_t> numbers = {Role.GetLevel(),
                                              Role.GetGold(),
                                              Role.GetSkarvelCoin(),
                                              Role.GetHp(),
                                              Role.GetLevelBattleCount(1),
                                              Role.GetIdleTime().time_since_epoch().count(),
                                              Role.GetFishElem() ? Role.GetFishElem()->fishtype() : 0};

        return fmt::format("{}\n{}\npets {} {}\ntalents {}\nitems {} {}\nbook {} {} {}\nmail {}", numbers, flags,
                           Describe(Role.GetPets()), formation, Describe(Role.GetTalents()),
                           Describe(Role.GetFishBaits()), Describe(Role.GetFishes()), Role.GetEnemyBookInfo(),
                           Role.GetSkillBookInfo(), Role.GetFishBoolInfo(), Describe(Role.GetMails()));
    }

    template <typename... Events>
    void Listen()
    {
        (EventManager::Instance().Register<Events>(this, &PlayerRecord::OnEvent<Events>), ...);
    }

    template <typename Event>
    void OnEvent([[maybe_unused]] const Event& event)
    {
        // The event has to live in Game and its name has to end in Event: "Game::ReadMailEvent"
        // has 19 characters, and taking 19 - 11 = 8 of them from position 6 leaves "ReadMail".
        const std::string name = TypeName(typeid(Event));
        _heard.push_back(name.substr(strlen("Game::"), name.size() - strlen("Game::Event")));
        if constexpr (requires { event.IsNew; })
            _heard.back() += event.IsNew ? " new" : " changed";
    }

    std::vector<std::string> _heard;
};

TEST_F(PlayerRecord, ABattleBringsItsRewardsAndTheNextStage)
{
    const ItemList gold = {Parse<pb::StItemElem>("ItemType: 20002 Count: 150")};
    Role.BattleFinish(1, gold, {Parse<pb::PetInfo>("Type: 10102 Count: 1")}, true, 62, Note());
    EXPECT_EQ(Heard(),
              "ResHPChange, ResGoldChange, ResUpdate, [{ItemType: 20002 Count: 150}] [{Id: 1 Type: 10102 Level: 1}]");
    EXPECT_THAT(LastSent<pb::BATTLE_END>(), testing::EndsWith("BattleDuration: 62"));
    EXPECT_EQ(Role.GetLevel(), 2);

    // A lost battle with no loot still costs stamina and counts as an attempt, but raises no gold
    // event and does not open a stage. The two battles together leave 3 of 10 points.
    Role.BattleFinish(1, {}, {}, false, 5, Note());
    EXPECT_EQ(Heard(), "ResHPChange, ResUpdate, [] []");
    EXPECT_EQ(Role.GetLevelBattleCount(1), 2);
    EXPECT_EQ(Role.GetLevelBattleCount(2), 0);
    EXPECT_EQ(Role.GetRes(ITEM_HP), 10 - 4 - 3);
    ExpectAFreshLoginToAgree();
}

TEST_F(PlayerRecord, StaminaGrowsByWholeHoursUpToTheMaximum)
{
    // One point is added per whole hour: 4 held for 3 h less a second gives 6, and for the full 3
    // h gives 7. Seven hours would give 11 and stop at 10. A stock of 12, above the maximum, is
    // neither raised nor cut, and a time in the future adds nothing.
    const struct
    {
        int stored;
        std::chrono::seconds ago;
        int expected;
    } cases[] = {{4, 3h - 1s, 6}, {4, 3h, 7}, {4, 7h, 10}, {12, 7h, 12}, {4, -5h, 4}};
    // The message wants whole seconds; without the floor, count() would be in the clock's finer
    // ticks.
    const auto now = std::chrono::floor<std::chrono::seconds>(Save.Client().ServerTime());
    for (const auto& c : cases)
    {
        Role.Sync(Parse<pb::Role>(fmt::format("Res {{ HP: {} }} LastRefreshHpTime {{ seconds: {} }}", c.stored,
                                              (now - c.ago).time_since_epoch().count())));
        EXPECT_EQ(Role.GetHp(), c.expected) << c.stored << " held " << c.ago.count() << " s ago";
    }
}

TEST_F(PlayerRecord, ALoginDropsUnreportedSightsButKeepsTheMailAndTheRunningGuide)
{
    Role.SetLastingGuide(3);
    Role.SetSubGuide(2);
    Role.SetTempIllustration(pb::Monster, 101);
    const std::string mails = Describe(Role.GetMails());
    // The mail list is not asked for again, so what is compared below is the copy from before this
    // login.
    LogIn();

    EXPECT_EQ(Role.GetLastingGuide(), 3);
    EXPECT_EQ(Role.GetSubGuide(), 2);
    EXPECT_THAT(mails, testing::HasSubstr("Welcome"));
    EXPECT_EQ(Describe(Role.GetMails()), mails);
    EXPECT_TRUE(Role.GetEnemyBookInfo().empty());
    Role.SetIllustration();
    Settle();
    EXPECT_THAT(LastSent<pb::SET_ILLUSTRATION>(), testing::Not(testing::HasSubstr("101")));

    // A login does not clear these two, as shown above, so they are put back by hand.
    Role.SetLastingGuide(0);
    Role.SetSubGuide(0);
}

TEST_F(PlayerRecord, PetsAreDrawnPlacedLevelledAndReset)
{
    Cheat("item 40001 2");
    Cheat("item 20001 900");
    // The free draw gives one pet and the paid one ten, which makes the 11 below.
    Role.Gacha(1, true, nullptr);
    Settle();
    Role.Gacha(10, false, nullptr);
    Settle();
    EXPECT_EQ(Role.GetPets().size(), 11);
    EXPECT_FALSE(Role.HasFreeGacha());
    // Three of a kind: the pet screen is to show the guide to merging.
    EXPECT_TRUE(Role.IsMergeGuideDue());
    Heard();

    EXPECT_TRUE(Role.CanSetBattlePet());
    Role.SetBattlePet(2, Note());
    EXPECT_EQ(Heard(), "true");
    EXPECT_TRUE(Role.IsBattlePet(2));
    EXPECT_FALSE(Role.CanSetBattlePet());

    // The level-up uses up the two fish added above and the one the role began with; the reset
    // below gives exactly those three back.
    Role.PetLevelUp(2, 3, Note());
    EXPECT_EQ(Heard(), "ResUpdate, true, PetLevelUp");
    EXPECT_TRUE(Role.GetFishes().empty());
    ExpectAFreshLoginToAgree();

    Role.ResetPetLevel(2, Note());
    EXPECT_EQ(Heard(), "ResUpdate, [{ItemType: 40001 Count: 2} {ItemType: 40002 Count: 1}], PetLevelReset");
    // Placing a pet that is already in the formation takes it out.
    Role.SetBattlePet(2, nullptr);
    ExpectAFreshLoginToAgree();
    EXPECT_FALSE(Role.IsBattlePet(2));
}

TEST_F(PlayerRecord, MergeAllTakesSparePetsInThreesInTheOrderOfTheirTypes)
{
    EXPECT_FALSE(Role.GetAutoMergeData());
    // Ids run in the order of arrival: pet 1 is a 10201, pets 2 to 9 are 10101, 10 to 12 are
    // 10104, and 13 and 14 are 10201 again.
    for (const char* command : {"pet 10201 1", "pet 10101 8", "pet 10104 3", "pet 10201 2"})
        Cheat(command);
    Role.SetBattlePet(3, nullptr);
    Settle();

    const pb::PET_EVOLVE proposal = Role.GetAutoMergeData().value();
    // Type 10201 comes first because pet 1 was owned first. Pet 3 is passed over since it is in
    // the formation, so 2 takes 4 and 5, 6 takes 7 and 8, and 9 is left without partners. The
    // three 10104 are not proposed.
    EXPECT_EQ(proposal.DebugString(), Parse<pb::PET_EVOLVE>("EvolveList { PetId: 1 MaterialList: [13, 14] }"
                                                            "EvolveList { PetId: 2 MaterialList: [4, 5] }"
                                                            "EvolveList { PetId: 6 MaterialList: [7, 8] }")
                                          .DebugString());
    Role.MergePet(proposal, nullptr);
    Settle();
    // Pets 1 and 2 kept their ids through the merge before, and now serve as material for a pet of
    // another type.
    Role.MergePet(10, {1, 2}, Note());
    EXPECT_EQ(Heard(), "[{Id: 10 Type: 10105 Level: 1}]");
    ExpectAFreshLoginToAgree();
}

TEST_F(PlayerRecord, TalentsAreBoughtAndChanged)
{
    Cheat("item 20002 150");
    Cheat("item 20001 10");
    // Talent 2 hangs below talent 1, which has not been bought yet.
    EXPECT_FALSE(Role.IsParentActive(2));
    Role.UpdateTalent(1, 11, Note());
    EXPECT_EQ(Heard(), "ResGoldChange, ResUpdate, TalentChange new, true");
    Role.UpdateTalent(2, 21, nullptr);
    Heard();
    // The first step of talent 1 was paid in gold; moving it on to 12 is paid in coins and
    // reported as a change rather than as a new talent.
    Role.UpdateTalent(1, 12, Note());
    EXPECT_EQ(Heard(), "ResCoinChange, ResUpdate, TalentChange changed, true");

    EXPECT_TRUE(Role.IsActiveTalent(1, 12) && Role.IsChildActive(1) && !Role.HasChildTalent(2));
    EXPECT_EQ(Role.GetCurrentTalentLevel(), 2);
    ExpectAFreshLoginToAgree();
}

TEST_F(PlayerRecord, AMissedFishEntersTheBookAndACaughtOneTheBag)
{
    Role.StartFish(Role.GetFishBaits().at(0), Note());
    EXPECT_EQ(Heard(), "ResUpdate, 40001");
    // Compares in the middle of a catch, so the fish on the line has to be part of the server's
    // record too.
    ExpectAFreshLoginToAgree();
    Role.FinishFish(false, Note());
    EXPECT_EQ(Heard(), "ResUpdate, []");
    EXPECT_THAT(Role.GetFishBoolInfo(), ElementsAre(40001));

    Role.StartFish(Role.GetFishBaits().at(0), nullptr);
    Heard();
    Role.FinishFish(true, Note());
    EXPECT_EQ(Heard(), "ResUpdate, [{ItemType: 40001 Count: 1}]");
    EXPECT_TRUE(Role.GetFishBaits().empty());
    EXPECT_EQ(Describe(Role.GetFishes()), "{ItemType: 40002 Count: 1} {ItemType: 40001 Count: 1}");
    ExpectAFreshLoginToAgree();
}

TEST_F(PlayerRecord, AReportClearsOnlyTheSightsThatItCarried)
{
    Role.SetTempIllustration(pb::Monster, 102);
    Role.SetTempIllustration(pb::Monster, 102);
    // This report carries 102 once although it was seen twice. 101 is seen while the report is
    // still under way, so its success must not clear 101. The refused second report must not clear
    // it either, so the third carries 101 together with 201, and 102 no longer.
    Role.SetIllustration();
    Role.SetTempIllustration(pb::Monster, 101);
    Settle();

    Server.Answer("SET_ILLUSTRATION", {200, "\x08\x02"});
    Role.SetIllustration();
    Settle();
    Role.SetTempIllustration(pb::SKILL, 201);
    Role.SetIllustration();
    Settle();
    EXPECT_EQ(LastSent<pb::SET_ILLUSTRATION>(),
              "IllustrationList { Kind: Monster TypeList: 101 } "
              "IllustrationList { Kind: SKILL TypeList: 201 } IllustrationList { Kind: FISH }");
    LogIn();
    EXPECT_THAT(Role.GetEnemyBookInfo(), ElementsAre(101, 102));
}

TEST_F(PlayerRecord, ABookEntryPaysBeforeItIsReported)
{
    // The sight has been noted but not sent with SetIllustration, yet its reward can be claimed
    // and the server's record has to include it.
    Role.SetTempIllustration(pb::SKILL, 201);
    EXPECT_TRUE(Role.HasNoRewardIll());
    Role.RewardIllustration(pb::SKILL, 201, Note());
    EXPECT_EQ(Heard(), "ResCoinChange, ResUpdate, true");
    EXPECT_FALSE(Role.HasNoRewardIll());
    ExpectAFreshLoginToAgree();
}

TEST_F(PlayerRecord, MailIsReadCollectedAndDeleted)
{
    Cheat("mail 30002 3");
    Role.GetMailList();
    Settle();
    Role.ReadMail(1);
    EXPECT_EQ(Heard(), "ReadMail");
    // A mail that has been read moves behind the unread one.
    EXPECT_EQ(Role.GetMails().at(0).mid(), 2);

    Role.ReadMail(2);
    Heard();
    EXPECT_FALSE(Role.HasNewMail());
    Role.RewardMail(1, Note());
    EXPECT_EQ(Heard(), "RewardMail, ResGoldChange, ResCoinChange, ResUpdate, true");
    EXPECT_EQ(Role.GetPets().size(), 1);
    ExpectAFreshLoginToAgree();

    // Mail 1 was collected before, so deleting it pays nothing more. Mail 2 was not, so deleting
    // it hands over its three items first, which is the second reward title in the log.
    Role.DeleteMail(1, Note());
    EXPECT_EQ(Heard(), "ResUpdate, DeleteMail, true");
    EXPECT_EQ(TimesLogged("MAIL_REWARDS_TITLE"), 1);
    Role.DeleteMail(2, nullptr);
    ExpectAFreshLoginToAgree();
    EXPECT_EQ(TimesLogged("MAIL_REWARDS_TITLE"), 2);
    EXPECT_EQ(Role.GetFishBaits().back().count(), 3);
    EXPECT_EQ(Role.GetMail(2), nullptr);
}

TEST_F(PlayerRecord, DaysAwayBringSignInAndIdleRewards)
{
    EXPECT_FALSE(Role.CanSignReward(2));
    Now += 24h;
    LogIn();
    EXPECT_TRUE(Role.CanSignReward(2));
    Role.SignReward(2, Note());
    EXPECT_EQ(Heard(), "ResUpdate, [] [{Id: 1 Type: 10104 Level: 1}]");
    // Day 2 is taken out of turn, so a reward for another day is still due.
    EXPECT_TRUE(Role.IsSignRewarded(2) && Role.CanSignReward());

    Role.GetIdleReward(Note());
    EXPECT_EQ(Heard(), "ResGoldChange, ResUpdate, [{ItemType: 20002 Count: 50}] []");
    ExpectAFreshLoginToAgree();
}

TEST_F(PlayerRecord, AGuideCountsAtOnceAndIsReportedOnce)
{
    Role.FinishGuide(1);
    EXPECT_TRUE(Role.IsGuideFinish(1));
    // The first answer has not arrived yet, so the local mark alone has to keep this call from
    // sending a second request.
    Role.FinishGuide(1);
    ExpectAFreshLoginToAgree();
    EXPECT_EQ(Server.Received("SET_TUTORIAL").size(), 1);
}

TEST_F(PlayerRecord, APurchaseCountsTowardsItsLimit)
{
    const auto order =
        Parse<pb::BUY_GOLD>(R"(OrderId: 'a' Type: 2001 Receipt: '{"orderId":"a","productId":"skarvel.first"}')");
    // Sends the order directly, without a store, and passes the answer to the same sync that a
    // purchase needs. The orderId inside the receipt matches OrderId.
    SaveManager::SendGameServer<pb::BUY_GOLD_RESULT>(order, [this](const auto* result) { Role.SyncBuyGold(*result); });
    EXPECT_EQ(Heard(), "ResUpdate, IAPFinish");
    // After one purchase a limit of 1 is used up and a limit of 2 is not; a limit of 0 means
    // unlimited.
    EXPECT_TRUE(!Role.CanBuy(2001, 1) && Role.CanBuy(2001, 2) && Role.CanBuy(1001, 0));
    EXPECT_EQ(Role.GetPayTotal(), 1);

    Role.BuyGoldFake(1001, Note());
    EXPECT_EQ(Heard(), "ResCoinChange, ResUpdate, [{ItemType: 20001 Count: 550}] []");
    ExpectAFreshLoginToAgree();
}

TEST_F(PlayerRecord, TheServerSignsDataAndChecksAnIdentity)
{
    Role.Signature("{}", Note());
    EXPECT_THAT(Heard(), testing::MatchesRegex("[0-9a-f]{64}"));
    Role.IDCardAuth("Name", "11010119900101001X", Note());
    EXPECT_EQ(Heard(), "true");
    EXPECT_TRUE(Save.Client().IsAdult);
}

TEST_F(PlayerRecord, EachRefusalIsReportedInItsOwnWay)
{
    const char* const network = "TIPS_NETWORK_ERROR";
    // Here `heard` is "" where a refusal leaves the callback uncalled, as opposed to called with
    // false or with no value. A null `toast` marks the mail operations, which fail without telling
    // the player.
    const struct
    {
        Action operation;
        const char* heard;
        const char* toast;
    } cases[] = {
        {[&] { Role.SetBattlePet(9, Note()); }, "false", network},
        {[&] { Role.MergePet(9, {}, Note()); }, "none", network},
        {[&] { Role.PetLevelUp(9, 2, Note()); }, "false", network},
        {[&] { Role.ResetPetLevel(9, Note()); }, "none", network},
        {[&] { Role.Gacha(1, false, Note()); }, "none", network},
        {[&] { Role.UpdateTalent(1, 11, Note()); }, "false", network},
        {[&] { Role.StartFish({}, Note()); }, "", network},
        {[&] { Role.FinishFish(true, Note()); }, "", network},
        {[&] { Role.BattleFinish(2, {}, {}, true, 1, Note()); }, "none none", network},
        {[&] { Role.RewardIllustration(pb::FISH, 9, Note()); }, "false", network},
        {[&] { Role.SignReward(2, Note()); }, "", network},
        {[&] { Role.GetIdleReward(Note()); }, "", network},
        {[&] { Role.BuyGoldFake(9, Note()); }, "none none", network},
        {[&] { Role.Signature("", Note()); }, "none", network},
        {[&] { Role.Admin("", Note()); }, "false", network},
        {[&] { Role.IDCardAuth("", "", Note()); }, "false", "IDCARD_VERIFY_FAILED"},
        {[&] { Role.ReadMail(9); }, "", nullptr},
        {[&] { Role.RewardMail(9, Note()); }, "false", nullptr},
        {[&] { Role.DeleteMail(9, Note()); }, "false", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        const std::string key = c.toast ? c.toast : "";
        // Toasts add up over the rows, so each row is judged by the difference it makes.
        const int all = Toasts();
        const int named = Toasts(key);
        c.operation();
        EXPECT_EQ(Heard(), c.heard);
        EXPECT_EQ(Toasts() - all, c.toast ? 1 : 0);
        EXPECT_EQ(Toasts(key) - named, c.toast ? 1 : 0);
    }
}

TEST_F(PlayerRecord, ThinAnswersAndAnswersAboutThingsThatAreGoneDoNoHarm)
{
    Cheat("item 20002 5");
    // Pet 9 does not exist and the answer names just one item. The callback still reports success,
    // the gold stays at 5, and the fish count is set to 7 rather than added to the one already
    // held.
    Script<pb::PET_LEVEL_UP_RESULT>("PET_LEVEL_UP", "Result: SUCCESS Sync { Items { ItemType: 40002 Count: 7 } }");
    Role.PetLevelUp(9, 2, Note());
    EXPECT_EQ(Heard(), "true, PetLevelUp");
    EXPECT_EQ(Role.GetGold(), 5);
    EXPECT_EQ(Role.GetFishes().at(0).count(), 7);

    // No catch is under way and the answer holds no items, so the callback gets an empty list and
    // the book stays empty.
    Script<pb::COLLECT_FISH_RESULT>("COLLECT_FISH", "Result: SUCCESS");
    Role.FinishFish(true, Note());
    EXPECT_EQ(Heard(), "[]");
    EXPECT_TRUE(Role.GetFishBoolInfo().empty());
}
}
}

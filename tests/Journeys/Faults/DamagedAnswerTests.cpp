/*
 * Answers the game's requests with damaged bytes and checks that it gets over each one. For every
 * route a valid answer is built from sample fields, mutated, and served in place of the real one
 * while the matching call on the role or the save manager is made. The game must then have no
 * request pending, and must have told the player if the bytes could not be read. The groups that
 * change the role end with a login, which has to bring the server's values back.
 */
#include "Engine/Core/Time.h"
#include "Game/Net/NetManager.h"
#include "Game/Save/SaveManager.h"
#include "Support/Journey.h"
#include "Support/Mutator.h"
#include "Support/NamedMessage.h"
#include "pb/clientmsgtype.pb.h"

namespace Testing
{
namespace
{
constexpr int DAMAGED_ANSWERS_PER_ROUTE = 12;

constexpr auto SAMPLE_PET = "{ Id: 7 Type: 10101 Level: 1 }";
constexpr auto SAMPLE_ITEM = "{ ItemType: 30001 Count: 5 }";
constexpr auto SAMPLE_TIME = "{ seconds: 1748854800 }";

/// The answers share their fields, so one sample for each name makes them all.
const std::map<std::string, std::string> SAMPLE_FIELDS = {
    {"Result", "SUCCESS"},
    {"Cookie", "'cookie'"},
    {"OpenId", "'local-1'"},
    {"Signature", "'signature'"},
    {"IdNum", "'11010119900101001X'"},
    {"Identifier", "'skarvel.coin_1'"},
    {"CurrentStage", "5"},
    {"Tutorial", "[1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15]"},
    {"BeginnerRewards", "[1, 2]"},
    {"MsgCodeList", "UPDATE_MAIL"},
    {"ServerTime", SAMPLE_TIME},
    {"LastRewardTime", SAMPLE_TIME},
    {"GetPetList", SAMPLE_PET},
    {"EvolvePetList", SAMPLE_PET},
    {"Pets", fmt::format("{{ Pos: 1 PetElem {} }}", SAMPLE_PET)},
    {"BattleLog", "{ Stage: 1 Count: 2 }"},
    {"Gacha", "{ NormalGacha { Count: 1 } }"},
    {"IAPInfo", "{ BuyInfo { Type: 1001 BuyCount: 1 } PayTotal: 0.99 }"},
    {"FishingEvent", fmt::format("{{ BaitType: 30001 FishType: 40001 StartFishingTime {} }}", SAMPLE_TIME)},
    {"MailList", fmt::format("{{ Mid: 1 Title: 'Hello' ItemList {} CreateAt {} }}", SAMPLE_ITEM, SAMPLE_TIME)},
    {"Sync", fmt::format("{{ Items {0} GetItemList {0} Res {{ Gold: 5 HP: 3 LastRefreshHpTime {1} }} }}", SAMPLE_ITEM,
                         SAMPLE_TIME)},
    {"Role", fmt::format("{{ Uid: 1 CurrentStage: 5 Res {{ HP: 3 }} Pets {} Items {} Talents {{ Level: 1 Index: 1 }} "
                         "LastIdleRewardTime {} LoginDay: 1 Profile {{ MonsterIllustrations: 101 }} }}",
                         SAMPLE_PET, SAMPLE_ITEM, SAMPLE_TIME)},
};

// Picks from the samples those fields that the route's message has and returns them encoded. A
// message with only `Result` and `Cookie` gives the text "Cookie: 'cookie' Result: SUCCESS "
// before it is encoded. A field without a sample is left out silently, so a new one needs an entry
// above to be damaged too.
std::string SampleAnswer(const std::string& route)
{
    const google::protobuf::Descriptor& type = *ParseNamed(route + "_RESULT", "")->GetDescriptor();
    std::string text;
    for (const auto& [field, value] : SAMPLE_FIELDS)
        if (type.FindFieldByName(field))
            text += fmt::format("{}: {} ", field, value);
    return ParseNamed(type.name(), text)->SerializeAsString();
}

// Sends the purchase without going through the store, so no order has to exist for it. The result
// is null when there is no usable answer, and the role is then left alone.
void SendPurchase()
{
    SaveManager::SendGameServer<pb::BUY_GOLD_RESULT>(pb::BUY_GOLD(), [](const pb::BUY_GOLD_RESULT* result) {
        if (result)
            Role().SyncBuyGold(*result);
    });
}

/// The game stands on its home screen, which shows whatever an answer changes. One that reads well but names what no
/// table holds ends in a logged error.
class DamagedAnswers : public Journey
{
protected:
    void SetUp() override
    {
        // An amount that the login at the end of a test can recognise.
        PrepareVeteran("Res { Gold: 500 }");
        Boot();
        // Allowed only after the boot, so that errors during the boot still fail the test.
        Logged.AllowUncaught();
        AllowError("");
    }

    /// `tail` follows the damage unharmed.
    void Endure(const std::string& route, const Action& ask, const std::string& tail = "")
    {
        // Serves only to find out below whether the damaged bytes can still be read as this
        // message.
        const auto answer = ParseNamed(route + "_RESULT", "");
        for (const std::string& damaged : Mutations(SampleAnswer(route), DAMAGED_ANSWERS_PER_ROUTE))
        {
            SCOPED_TRACE(route + " " + testing::PrintToString(damaged));
            // Remembers where the log ends, so that a toast from an earlier answer cannot count
            // for this one.
            const size_t logged = Logged.Text().size();
            Server().Answer(route, {.Body = damaged + tail});
            ask();
            // Takes the longest steps the game allows, to get through its waiting quickly. The
            // limit of 200 keeps a request that never ends from hanging the test, and the check
            // below then reports it.
            for (int frames = 0; frames < 200 && NetManager::Instance().NetCount() > 0; ++frames)
                Step(1, Time::MAX_DELTA);
            // One more frame, in which the home screen has to show what the answer changed.
            Step();

            ASSERT_EQ(NetManager::Instance().NetCount(), 0);
            // Damage can leave the bytes readable, for example when it only alters a number, and
            // no message is due then. Otherwise the player must have been told by a toast.
            EXPECT_TRUE(answer->ParseFromString(damaged + tail) ||
                        Logged.Text().find("toast", logged) != std::string::npos);
        }
    }

    // The damaged answers may have left wrong values in the client's role. A normal login must
    // replace them with those of the server's record.
    void ExpectALoginToRestoreTheRecord()
    {
        bool loggedIn = false;
        SaveManager::Instance().Login([&] { loggedIn = true; });
        Await([&] { return loggedIn; }, "the login");
        EXPECT_EQ(Role().GetGold(), 500);
        EXPECT_EQ(Role().GetUid(), ServerRole().uid());
    }

private:
    // Keeps protobuf's own log quiet for as long as the fixture lives.
    google::protobuf::LogSilencer _noComplaintsOfBadUtf8;
};

TEST_F(DamagedAnswers, AboutTheAccount)
{
    SaveManager& save = SaveManager::Instance();
    Endure("SYNC_TIME_AND_MSG_CODE", [&] { save.Client().SyncTime([](bool) {}); });
    Endure("IDCARD_AUTH", [] { Role().IDCardAuth("n", "1", nullptr); });
    Endure("GET_SIGNATURE", [] { Role().Signature("data", nullptr); });
    Endure("ADMIN", [] { Role().Admin("", nullptr); });
    Endure("LOGIN", [&] { save.Login(nullptr); });

    // A damaged address would send the next request to a stranger.
    pb::SERVER_RESULT address;
    // Appended to each damaged answer. Protobuf lets the last value of a single field win, so if
    // the whole can be read, this address replaces a damaged one before it.
    address.set_serveraddr(Server().Url());
    const auto askForServer = [&] {
        // A refused login is what makes the game ask for a server, so it has to be arranged anew
        // for each damaged answer.
        Server().Refuse("LOGIN");
        save.Login(nullptr);
    };
    Endure("SERVER", askForServer, address.SerializeAsString());
}

TEST_F(DamagedAnswers, AboutPetsAndFish)
{
    Endure("NORMAL_GACHA", [] { Role().Gacha(1, true, nullptr); });
    Endure("SET_PET", [] { Role().SetBattlePet(7, nullptr); });
    Endure("PET_LEVEL_UP", [] { Role().PetLevelUp(7, 2, nullptr); });
    Endure("RESET_PET_LEVEL", [] { Role().ResetPetLevel(7, nullptr); });
    Endure("PET_EVOLVE", [] { Role().MergePet(7, {8, 9}, nullptr); });
    Endure("START_FISHING", [] { Role().StartFish({}, nullptr); });
    Endure("COLLECT_FISH", [] { Role().FinishFish(true, nullptr); });
    ExpectALoginToRestoreTheRecord();
}

TEST_F(DamagedAnswers, AboutProgress)
{
    Endure("BATTLE_END", [] { Role().BattleFinish(1, {}, {}, true, 60, nullptr); });
    Endure("UPDATE_TALENT", [] { Role().UpdateTalent(1, 1, nullptr); });
    Endure("SET_ILLUSTRATION", [] { Role().SetIllustration(); });
    Endure("GET_IDLE_REWARD", [] { Role().GetIdleReward(nullptr); });
    Endure("BEGINNER_REWARD", [] { Role().SignReward(1, nullptr); });
    // Counts on from 1001 with each request, because a guide that is already finished might not be
    // sent again.
    Endure("SET_TUTORIAL", [guide = 1000]() mutable { Role().FinishGuide(++guide); });
    ExpectALoginToRestoreTheRecord();
}

TEST_F(DamagedAnswers, AboutMailAndRewards)
{
    Endure("GET_MAIL_LIST", [] { Role().GetMailList(); });
    Endure("READ_MAIL", [] { Role().ReadMail(1); });
    Endure("GET_MAIL_REWARD", [] { Role().RewardMail(1, nullptr); });
    Endure("DELETE_MAIL", [] { Role().DeleteMail(1, nullptr); });
    Endure("GET_ILLUSTRATION_REWARD", [] { Role().RewardIllustration(pb::Monster, 101, nullptr); });
    Endure("BUY_GOLD_FAKE", [] { Role().BuyGoldFake(1001, nullptr); });
    // The purchase needs its own sender, as the role only applies the answer and does not ask for
    // it.
    Endure("BUY_GOLD", SendPurchase);
    ExpectALoginToRestoreTheRecord();
}
}
}

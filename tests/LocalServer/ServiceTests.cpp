/*
 * Drives the service in process, with no network, by handing it requests built from protobuf text
 * and checking status codes, results and the role that a login returns. The fixture owns a
 * temporary database, a clock that moves only when a test moves it, and the session of whoever
 * logged in last. A test logs in before it sends a player's requests, and logs in again to read
 * the state back. Starting anew on the same folder stands for a restart. Some tests close the
 * service first, to work on the database file itself.
 */
#include "Engine/Core/Files.h"
#include "LocalServer/Database.h"
#include "LocalServer/Routes.h"
#include "LocalServer/Tables.h"
#include "Support/Messages.h"
#include "Support/Mutator.h"
#include "Support/NamedMessage.h"
#include "Support/Subprocess.h"
#include "Support/TemporaryFolder.h"
#include "Support/TestServer.h"
#include "pb/clientmsgtype.pb.h"

#include <gmock/gmock.h>

namespace LocalServer
{
namespace
{
using namespace google::protobuf;
using namespace std::chrono_literals;
using Testing::Describe;

// The order of the members matters: the settings take their path from the folder, and the service
// is destroyed before the folder that holds its database.
class LocalService : public testing::Test
{
protected:
    LocalService() { Start(); }

    // Also serves as a restart: the old service is destroyed before the new one is built, and
    // changes made to the settings take effect here. If building throws, no service is left. The
    // session is kept as it was, so tests log in again afterwards.
    void Start()
    {
        // The clock is read through the fixture, so a test changes the time for a running service
        // just by assigning to the member.
        Settings.Now = [this] { return Now; };
        Server.emplace(Settings);
    }

    Response Handle(const std::string& name, const std::string& body)
    {
        // SERVER is the one request here with the C_BS_ prefix. The cookie of the latest login
        // goes along with every request, and is empty before the first.
        return Server->Handle({"", (name == "SERVER" ? "/op/C_BS_" : "/op/C_GS_") + name, Session.cookie(), body});
    }

    /// Sends a request, given by its name and its text form, and returns the answer's bytes.
    std::string Post(const std::string& name, const std::string& text)
    {
        const Response response = Handle(name, Testing::ParseNamed(name, text)->SerializeAsString());
        EXPECT_EQ(response.Status, 200) << name;
        return response.Body;
    }

    // The request is named after the type of its answer: NORMAL_GACHA_RESULT without its ending
    // gives NORMAL_GACHA. A refusal is not noticed here, as only the HTTP status and the parsing
    // are checked; use Do or StatusOf where the result code matters.
    template <typename Result>
    Result Ask(const std::string& text = "")
    {
        const std::string& name = Result::descriptor()->name();
        Result result;
        EXPECT_TRUE(result.ParseFromString(Post(name.substr(0, name.rfind("_RESULT")), text)));
        return result;
    }

    pb::StatusCode StatusOf(const std::string& name, const std::string& text)
    {
        // Fields that this type does not know are kept aside by the parser, so the bytes of any
        // other answer still parse.
        pb::ADMIN_RESULT result;  // Every answer begins like this one.
        EXPECT_TRUE(result.ParseFromString(Post(name, text)));
        return result.result();
    }

    void Do(const std::string& name, const std::string& text) { EXPECT_EQ(StatusOf(name, text), pb::SUCCESS) << text; }
    void Cheat(const std::string& command) { Do("ADMIN", "CMD: '" + command + "'"); }

    // Takes two steps: SERVER turns the device's code into an id and a cookie, and LOGIN then uses
    // both. The session is replaced, so later requests come from this player. Another code means
    // another account.
    pb::Role Login(const std::string& code = "device")
    {
        Session = Ask<pb::SERVER_RESULT>("JsCode: '" + code + "'");
        return Ask<pb::LOGIN_RESULT>("OpenId: '" + Session.openid() + "'").role();
    }

    // The order's id stands both in the request and inside the JSON receipt. Order("a", 1001,
    // "skarvel.coin") gives the receipt {"orderId":"a","productId":"skarvel.coin"}. The doubled
    // braces are how fmt writes single ones.
    static std::string Order(const std::string& id, int type, const std::string& product)
    {
        return fmt::format(R"(OrderId: '{0}' Type: {1} Receipt: '{{"orderId":"{0}","productId":"{2}"}}')", id, type,
                           product);
    }

    Testing::TemporaryFolder Folder;
    std::chrono::system_clock::time_point Now{1'800'000'000s};
    Options Settings = Testing::SmallServerOptions(Folder.Path());
    std::optional<Service> Server;
    pb::SERVER_RESULT Session;
};

TEST_F(LocalService, ANewPlayerIsReadyToPlayAndIsTheSameAfterARestart)
{
    const pb::Role role = Login();
    EXPECT_EQ(role.currentstage(), 1);
    EXPECT_EQ(role.res().hp(), 10);
    EXPECT_EQ(role.loginday(), 1);
    EXPECT_TRUE(role.has_profile() && role.has_fishing());
    EXPECT_EQ(role.lastidlerewardtime().seconds(), 1'800'000'000);
    EXPECT_EQ(role.lastrefreshhptime().seconds(), 1'800'000'000);
    EXPECT_EQ(Describe(role.items()), "{ItemType: 30001 Count: 2} {ItemType: 40002 Count: 1}");

    // Item 20002 is gold. It tells the two players apart: after the restart the first still has 5
    // and the other has none.
    Cheat("item 20002 5");
    Start();
    const pb::Role other = Login("another device");
    EXPECT_NE(other.uid(), role.uid());
    EXPECT_EQ(other.res().gold(), 0);
    EXPECT_EQ(Login().uid(), role.uid());
    EXPECT_EQ(Login().res().gold(), 5);
    EXPECT_EQ(Ask<pb::GET_MAIL_LIST_RESULT>("Limit: 9").maillist_size(), 1);
}

TEST_F(LocalService, BadRequestsGetHttpErrors)
{
    Login();
    // A lone 0xff byte is a varint that never ends, so no message parses from it. Here the answer
    // is 601 and not 400, which shows that the cookie is judged before the body.
    EXPECT_EQ(Server->Handle({"", "/op/C_GS_SET_PET", "stale", "\xff"}).Status, 601);
    EXPECT_EQ(Server->Handle({"", "/op/C_GS_SET_PET", "", ""}).Status, 601);
    EXPECT_EQ(Server->Handle({"", "/op/C_GS_SET_PET", Session.cookie(), "\xff"}).Status, 400);
    // SERVER is what hands out the cookie, so it is not refused for lacking one, and the broken
    // body is what counts.
    EXPECT_EQ(Server->Handle({"", "/op/C_BS_SERVER", "", "\xff"}).Status, 400);
    EXPECT_EQ(Server->Handle({"", "/op/C_GS_GET_CSV", Session.cookie(), ""}).Status, 404);
}

TEST_F(LocalService, EveryRequestSurvivesDamage)
{
    Login();
    // Pets, materials and coins are given, and an hour let pass, so that requests have something
    // to work on and get beyond the first checks.
    for (const char* command :
         {"pet 10101 30", "item 40001 99", "item 30001 99", "item 20001 99999", "item 20002 9999"})
        Cheat(command);
    Now += 1h;

    const std::map<std::string, std::string> samples = {
        {"SERVER", "JsCode: 'device' Platform: 'Android' AppVersion: 10000"},
        {"LOGIN", "OpenId: '" + Session.openid() + "' Locale: 'cn' Zone: 8"},
        {"SYNC_TIME_AND_MSG_CODE", ""},
        {"IDCARD_AUTH", "Name: 'n' IdNum: '11010119900101001X'"},
        {"GET_SIGNATURE", "RawData: 'data'"},
        {"ADMIN", "CMD: 'mail 20002 500'"},
        {"BATTLE_END", "BattleResult: VICTORY Stage: 1 ItemList { ItemType: 20002 Count: 160 } "
                       "GetPetList { Type: 10102 Count: 1 }"},
        {"SET_PET", "PetId: 9"},
        {"PET_EVOLVE", "EvolveList { PetId: 1 MaterialList: [2, 3] } EvolveList { PetId: 4 MaterialList: [5, 6] }"},
        {"PET_LEVEL_UP", "PetId: 8 TargetLevel: 2"},
        {"RESET_PET_LEVEL", "PetId: 8"},
        {"NORMAL_GACHA", "Count: 1 IsFree: 1"},
        {"SET_TUTORIAL", "TutorialId: 7"},
        {"UPDATE_TALENT", "Level: 1 Index: 11"},
        {"GET_IDLE_REWARD", ""},
        {"BEGINNER_REWARD", "Day: 1"},
        {"START_FISHING", "BaitType: 30001"},
        {"COLLECT_FISH", "Result: 1"},
        {"SET_ILLUSTRATION", "IllustrationList { Kind: Monster TypeList: [101, 102] }"},
        {"GET_ILLUSTRATION_REWARD", "Kind: SKILL Type: 201"},
        {"GET_MAIL_LIST", "Limit: 200 Offset: 1"},
        {"READ_MAIL", "MidList: 1"},
        {"GET_MAIL_REWARD", "MidList: 1"},
        {"DELETE_MAIL", "MidList: 1"},
        {"BUY_GOLD", Order("a", 1001, "skarvel.coin")},
        {"BUY_GOLD_FAKE", "Type: 1001"},
    };

    const LogSilencer noComplaintsOfBadUtf8;
    const EnumDescriptor& requests = *pb::CLIENT_MSG_descriptor();
    for (int i = 0; i < requests.value_count(); ++i)
    {
        const std::string& route = requests.value(i)->name();
        // Requests that have no route are passed over. The C_BS_ ones are kept without asking for
        // a route.
        if (!route.starts_with("C_BS_") && !FindRoute("/op/" + route))
            continue;

        // The size of the literal counts its terminating zero, so it is 5, the length of "C_GS_"
        // and of "C_BS_" alike. C_GS_SET_PET becomes SET_PET.
        const std::string name = route.substr(sizeof "C_GS");
        // A route added later fails here until it is given a sample above.
        ASSERT_TRUE(samples.contains(name)) << name;
        const auto request = Testing::ParseNamed(name, samples.at(name));
        for (const std::string& damaged : Testing::Mutations(request->SerializeAsString(), 60))
        {
            SCOPED_TRACE(name + " " + testing::PrintToString(damaged));
            const Response response = Handle(name, damaged);
            // Protobuf itself decides what is expected: damaged bytes that still parse must be
            // answered with 200, whatever the result code, and the rest with 400. Parsing clears
            // the message first, so nothing carries over from one round to the next.
            EXPECT_EQ(response.Status, request->ParseFromString(damaged) ? 200 : 400);
            EXPECT_TRUE(Testing::ParseNamed(name + "_RESULT", "")->ParseFromString(response.Body));
        }
    }

    const pb::ResSync res = Login().res();
    EXPECT_TRUE(res.gold() >= 0 && res.skarvelcoin() >= 0 && res.hp() >= 0) << res.ShortDebugString();
}

TEST_F(LocalService, ADamagedDatabaseIsReportedAndLeftAlone)
{
    Login();
    // The service is closed first, so that the file is complete when it is read and nobody holds
    // it while it is overwritten.
    Server.reset();
    const auto file = Folder.Path() / "players.db";
    const std::string sound = Engine::ReadFile(file);

    // The first is no database at all. The second keeps its first 4096 bytes, so the damage shows
    // only further in. The sound file must be longer than that, as the subtraction is unsigned.
    for (const std::string& damaged :
         {std::string(5000, 'x'), sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x')})
    {
        Engine::WriteFileAtomically(file, damaged);
        EXPECT_THAT([this] { Start(); }, testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("players.db")));
        // Comparing inside EXPECT_TRUE keeps thousands of bytes out of the message of a failure.
        // The same is done for the file's bytes further below.
        EXPECT_TRUE(Engine::ReadFile(file) == damaged);
    }
}

TEST_F(LocalService, TheDatabaseIsNeverOpenedThroughALink)
{
    Login();
    Server.reset();
    const auto file = Folder.Path() / "players.db";
    const auto elsewhere = Folder.Path() / "elsewhere.db";
    rename(file, elsewhere);
    create_symlink(elsewhere, file);
    EXPECT_THAT([this] { Start(); },
                testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("players.db, which is left as it is: it is a "
                                                                         "symbolic link")));
    // The link must neither be followed nor replaced by a new file.
    EXPECT_TRUE(is_symlink(file));

    // Nor is one made where a link that leads nowhere points.
    remove(elsewhere);
    EXPECT_THAT([this] { Start(); }, testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("players.db")));
    EXPECT_FALSE(exists(elsewhere));

    // A link above the file is the user's own.
    remove(file);
    create_directory_symlink(Folder.Path(), Folder.Path() / "through");
    Settings.DatabaseFile = Folder.Path() / "through/players.db";
    Start();
    Login();
    // The status is taken without following links, so this shows that a real file was made in the
    // folder behind the link.
    EXPECT_TRUE(is_regular_file(symlink_status(file)));
}

TEST_F(LocalService, ASavedGameThatCannotBeWrittenIsReportedBeforeAnyLoginAndLeftAlone)
{
    using std::filesystem::perms;
    const auto player = Login();
    Server.reset();
    const auto file = Folder.Path() / "players.db";
    const std::string bytes = Engine::ReadFile(file);
    // In the first case the file is read-only in a writable folder, in the second the file is
    // writable but its folder is not. Each has its own reason in the message.
    const struct
    {
        perms File, Folder;
        const char* Reason;
    } cases[] = {
        {perms::owner_read, perms::owner_all, "it cannot be written"},
        {perms::owner_read | perms::owner_write, perms::owner_read | perms::owner_exec,
         "it cannot be written, as its folder cannot be written"},
    };
    for (const auto& c : cases)
    {
        permissions(file, c.File);
        permissions(Folder.Path(), c.Folder);
        // Permission bits do not hold root back, so as root the service would open the file in
        // both cases.
        Testing::RunUnprivileged({Folder.Path()}, [&] {
            EXPECT_THAT([this] { Start(); }, testing::ThrowsMessage<Engine::Error>(testing::EndsWith(
                                                 "players.db, which is left as it is: " + std::string(c.Reason))));
        });
        EXPECT_EQ(status(file).permissions(), c.File) << c.Reason;
        EXPECT_EQ(status(Folder.Path()).permissions(), c.Folder) << c.Reason;
        // The folder gets its rights back only after they have been checked, and the next case
        // starts from a writable one.
        permissions(Folder.Path(), perms::owner_all);
        EXPECT_TRUE(Engine::ReadFile(file) == bytes) << c.Reason;
        // The saved game is the only entry, so the failed start has left no other file beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()), {}), 1) << c.Reason;
    }

    permissions(file, perms::owner_read | perms::owner_write);
    Start();
    EXPECT_EQ(Login().uid(), player.uid());
}

TEST(LocalDatabase, OneInMemoryLeavesNoFileBehind)
{
    const Testing::TemporaryFolder folder;
    // A database that took the name for a path would make its file in the current folder, which is
    // empty here, and the last check would find it.
    std::filesystem::current_path(folder.Path());
    Database database(":memory:");
    EXPECT_EQ(database.OpenAccount("code"), 100001);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(LocalService, ARefusedOperationChangesNothing)
{
    Login();
    // Sets up what the cases below run into: pets 1 to 4 of one type and pet 5 of another, pet 4
    // in use, and the free draw, the first day's reward and the one-time purchase already taken.
    for (const char* command : {"pet 10101 4", "pet 10201 1", "item 40001 2", "item 20002 99"})
        Cheat(command);
    Do("SET_PET", "PetId: 4");
    Do("NORMAL_GACHA", "Count: 1 IsFree: 1");
    Do("BEGINNER_REWARD", "Day: 1");
    Do("GET_ILLUSTRATION_REWARD", "Kind: SKILL Type: 201");
    Do("PET_LEVEL_UP", "PetId: 5 TargetLevel: 3");
    Do("BUY_GOLD", Order("a", 2001, "skarvel.first"));
    Cheat("item 40001 2");
    // The clock stands still in this test, so logging in again and again gives the same text
    // unless a refused request has changed something.
    const std::string before = Login().DebugString();

    // Several cases begin with a part that would succeed alone, such as a good merge followed by
    // one of pet 99, or mail 1 named twice. The whole request must then be undone. As no case
    // changes anything, their order does not matter.
    const struct
    {
        const char* name;
        std::string text;
        pb::StatusCode status;
    } cases[] = {
        {"SERVER", "", pb::PARAM_ERR},
        {"LOGIN", "OpenId: 'someone else'", pb::PARAM_ERR},
        {"SET_PET", "PetId: 99", pb::PARAM_ERR},
        {"SET_PET", "PetId: 1", pb::LIMIT},
        {"PET_EVOLVE", "", pb::PARAM_ERR},
        {"PET_EVOLVE", "EvolveList { PetId: 1 MaterialList: [2] }", pb::PARAM_ERR},
        {"PET_EVOLVE", "EvolveList { PetId: 1 MaterialList: [2, 2] }", pb::PARAM_ERR},
        {"PET_EVOLVE", "EvolveList { PetId: 1 MaterialList: [2, 5] }", pb::PARAM_ERR},
        {"PET_EVOLVE", "EvolveList { PetId: 1 MaterialList: [2, 4] }", pb::FAILED},
        {"PET_EVOLVE", "EvolveList { PetId: 1 MaterialList: [2, 3] } EvolveList { PetId: 99 }", pb::PARAM_ERR},
        {"PET_LEVEL_UP", "PetId: 1 TargetLevel: 1", pb::PARAM_ERR},
        {"PET_LEVEL_UP", "PetId: 1 TargetLevel: 3", pb::FAILED},  // Only the first step can be paid for.
        {"PET_LEVEL_UP", "PetId: 5 TargetLevel: 4", pb::PARAM_ERR},
        {"RESET_PET_LEVEL", "PetId: 1", pb::FAILED},
        {"NORMAL_GACHA", "Count: 1 IsFree: 1", pb::LIMIT},
        {"NORMAL_GACHA", "Count: 10", pb::FAILED},
        {"NORMAL_GACHA", "Count: 2", pb::PARAM_ERR},
        {"UPDATE_TALENT", "Level: 1 Index: 11", pb::FAILED},
        {"UPDATE_TALENT", "Level: 1 Index: 21", pb::PARAM_ERR},
        {"UPDATE_TALENT", "Level: 2 Index: 21", pb::FAILED},
        {"SET_TUTORIAL", "TutorialId: 99", pb::PARAM_ERR},
        {"BATTLE_END", "Stage: 2", pb::PARAM_ERR},
        {"BATTLE_END", "Stage: 1 ItemList { ItemType: 20002 Count: -1 }", pb::PARAM_ERR},
        {"GET_IDLE_REWARD", "", pb::FAILED},
        {"BEGINNER_REWARD", "Day: 1", pb::LIMIT},
        {"BEGINNER_REWARD", "Day: 2", pb::FAILED},
        {"START_FISHING", "BaitType: 30002", pb::FAILED},
        {"START_FISHING", "BaitType: 40001", pb::PARAM_ERR},
        {"COLLECT_FISH", "Result: 1", pb::FAILED},
        {"SET_ILLUSTRATION", "IllustrationList { TypeList: 101 }", pb::PARAM_ERR},
        {"GET_ILLUSTRATION_REWARD", "Kind: SKILL Type: 201", pb::LIMIT},
        {"GET_ILLUSTRATION_REWARD", "Kind: SKILL Type: 1010", pb::PARAM_ERR},
        {"GET_ILLUSTRATION_REWARD", "Kind: Monster Type: 10101", pb::PARAM_ERR},
        {"GET_MAIL_REWARD", "MidList: [1, 1]", pb::LIMIT},
        {"DELETE_MAIL", "MidList: [1, 99]", pb::PARAM_ERR},
        {"BUY_GOLD", Order("b", 1001, "skarvel.first"), pb::IAP_INVALID},
        {"BUY_GOLD", "OrderId: 'b' Type: 1001 Receipt: 'skarvel.coin'", pb::IAP_INVALID},
        {"BUY_GOLD", Order("b", 2001, "skarvel.first"), pb::LIMIT},
        {"IDCARD_AUTH", "Name: 'n' IdNum: '123'", pb::PARAM_ERR},
        {"ADMIN", "CMD: 'item 20002 -5'", pb::PARAM_ERR},
    };
    for (const auto& c : cases)
    {
        // A refused operation is still answered with HTTP 200; the refusal is in the result code.
        EXPECT_EQ(StatusOf(c.name, c.text), c.status) << c.name << " " << c.text;
        EXPECT_EQ(Login().DebugString(), before) << c.name << " " << c.text;
    }
}

TEST_F(LocalService, CheatsAreRefusedUnlessAllowed)
{
    Settings.AllowCheats = false;
    Start();
    Login();
    EXPECT_EQ(StatusOf("ADMIN", "CMD: 'item 20002 5'"), pb::NOT_TEST);
    EXPECT_EQ(StatusOf("BUY_GOLD_FAKE", "Type: 1001"), pb::NOT_TEST);
}

// The texts compared include the uid, so the player is emptied but keeps the account. The clock
// does not move, so the stored times agree too.
TEST_F(LocalService, TheCleanCommandMakesThePlayerNewAgain)
{
    const std::string fresh = Login().ShortDebugString();
    for (const char* command : {"CMD: 'item 20002 5'", "CMD: 'stage 2'", "CMD: 'clean'"})
        ASSERT_EQ(StatusOf("ADMIN", command), pb::SUCCESS) << command;
    EXPECT_EQ(Login().ShortDebugString(), fresh);
}

TEST_F(LocalService, StaminaIsChargedAsFarAsItGoesAndGrowsBackByTheHour)
{
    Login();
    // No result is given, so the battle is not won. It costs 3 stamina: 10 falls to 7, 4 and 1,
    // then the last point is taken, and a battle at 0 is still accepted.
    const auto lose = [this] { return Ask<pb::BATTLE_END_RESULT>("Stage: 1").sync().res().hp(); };
    Now += 5h;  // A full bar saves none of this.
    for (const int expected : {7, 4, 1, 0, 0})
        EXPECT_EQ(lose(), expected);

    // One point grows back in an hour. The 30 minutes left over are kept, and complete the next
    // hour together with the 30 minutes below.
    Now += 90min;
    EXPECT_EQ(Login().res().hp(), 1);
    Now += 30min;
    EXPECT_EQ(Login().res().hp(), 2);
    // A clock set back neither takes stamina away nor adds any. However long the wait after that,
    // the bar stops at 10.
    Now -= 9h;
    EXPECT_EQ(Login().res().hp(), 2);
    Now += 99h;
    EXPECT_EQ(Login().res().hp(), 10);
}

TEST_F(LocalService, AFirstClearPaysOnceAndTheLastOneLeadsPastTheTable)
{
    Login();
    // Claims more than the stage pays. Item 20001 is dropped both times, and of the same 160 gold
    // only 60 is granted on the second win, when the pet is not given again either.
    const std::string won = "BattleResult: VICTORY Stage: 1 ItemList { ItemType: 20002 Count: 160 } "
                            "ItemList { ItemType: 20001 Count: 999 } GetPetList { Type: 10102 Count: 1 }";
    const auto first = Ask<pb::BATTLE_END_RESULT>(won);
    EXPECT_EQ(Describe(first.sync().getitemlist()), "{ItemType: 20002 Count: 160}");
    EXPECT_EQ(Describe(first.getpetlist()), "{Id: 1 Type: 10102 Level: 1}");

    const auto again = Ask<pb::BATTLE_END_RESULT>(won);
    EXPECT_EQ(Describe(again.sync().getitemlist()), "{ItemType: 20002 Count: 60}");
    EXPECT_TRUE(again.getpetlist().empty());
    EXPECT_EQ(again.currentstage(), 2);
    EXPECT_EQ(again.battlelog().count(), 2);

    // Stage 2 is the last in the small tables. Winning it still moves the player on to 3, which
    // has no row and so cannot be played.
    EXPECT_EQ(Ask<pb::BATTLE_END_RESULT>("BattleResult: VICTORY Stage: 2").currentstage(), 3);
    EXPECT_EQ(StatusOf("BATTLE_END", "Stage: 3"), pb::PARAM_ERR);
}

TEST_F(LocalService, TheIdleRewardCountsWholePeriodsUpToItsCaps)
{
    Login();
    // The gold checked is the player's total. With a period of 300 s, 750 s hold two periods and
    // leave 150 s, which must be kept: with the next 150 s they make the third.
    Now += 750s;
    EXPECT_EQ(Ask<pb::GET_IDLE_REWARD_RESULT>().sync().res().gold(), 2 * 5);
    Now += 150s;
    EXPECT_EQ(Ask<pb::GET_IDLE_REWARD_RESULT>().sync().res().gold(), 3 * 5);

    Cheat("stage 3");
    Now += 99h;
    const auto full = Ask<pb::GET_IDLE_REWARD_RESULT>();
    EXPECT_EQ(Describe(full.sync().getitemlist()), "{ItemType: 20002 Count: 70}");
    EXPECT_EQ(full.getpetlist_size(), 2);
    // What had piled up beyond the caps is lost with the claim, so nothing is left to collect at
    // once.
    EXPECT_EQ(StatusOf("GET_IDLE_REWARD", ""), pb::FAILED);
}

TEST_F(LocalService, EachNewDayCountsOnceAndPaysAValidMonthlyCard)
{
    Login();
    Do("BUY_GOLD", Order("a", 3001, "skarvel.sub_month"));
    // Each step is added to the clock of the login before it, not to the start. The logins thus
    // fall at 1, 25, 1, 25, 1, -23, 1, 25 and 49 hours, and on to 193. A day visited again is not
    // counted again, nor is one before the first login. The two days skipped before the step of
    // 72h count for nothing.
    const struct
    {
        std::chrono::hours later;
        int day, coins;
    } logins[] = {{1h, 1, 0},    {24h, 2, 50}, {-24h, 2, 50}, {24h, 2, 50}, {-24h, 2, 50}, {-24h, 2, 50},
                  {24h, 2, 50},  {24h, 2, 50}, {24h, 3, 50},  {72h, 4, 50}, {24h, 5, 50},  {24h, 6, 50},
                  {-48h, 6, 50}, {24h, 6, 50}, {24h, 6, 50},  {24h, 7, 50}};
    for (const auto& login : logins)
    {
        Now += login.later;
        const pb::Role role = Login();
        EXPECT_EQ(role.loginday(), login.day);
        EXPECT_EQ(role.res().skarvelcoin(), login.coins);
    }
}

/// The times of logins, from the first.
using Logins = std::vector<std::chrono::hours>;

/// Logins a day apart at the hour of the first, from `first` days after it to `last`.
Logins Daily(int first, int last)
{
    // Both ends are included: Daily(1, 3) gives 24h, 48h and 72h. Negative days lie before the
    // first login.
    Logins days;
    for (int day = first; day <= last; ++day)
        days.push_back(day * 24h);
    return days;
}

Logins Joined(Logins first, const Logins& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

TEST_F(LocalService, AMonthlyCardPaysOnlyTheDaysOfItsValidityWhateverTheClockDoes)
{
    // The card is valid for two days. It is bought half a day after the last login before it, and the logins after it
    // are whole days from the first, so that none falls on the hour of the purchase.
    const struct
    {
        const char* walk;
        Logins before, after;
        int paidDays;
    } walks[] = {
        {"the clock keeps time", {}, Daily(1, 5), 2},
        {"set back 100 days, then on a day at a time", {}, Daily(-100, 5), 2},
        {"100 days ahead to buy, then set right", {100 * 24h}, Daily(1, 99), 0},
        {"100 days ahead to buy and be paid, then set right and on",
         {100 * 24h},
         Joined({101 * 24h}, Daily(1, 105)),
         2},
        {"back and forth across the purchase", {}, {24h, -24h, 24h, -48h, 48h, -120h, 48h, 72h, -24h, 72h, 96h}, 2},
    };
    const auto start = Now;
    for (const auto& walk : walks)
    {
        // Each walk has a player of its own, so no days or coins carry over. The name also serves
        // as the order's id, since an order is granted only once.
        const std::string device = walk.walk;
        Now = start;
        Login(device);
        for (const auto later : walk.before)
        {
            Now = start + later;
            Login(device);
        }
        Now += 12h;
        Do("BUY_GOLD", Order(device, 3001, "skarvel.sub_month"));
        for (const auto later : walk.after)
        {
            Now = start + later;
            Login(device);
        }
        // This login falls on the same day as the one before it and so adds nothing to the sum.
        EXPECT_EQ(Login(device).res().skarvelcoin(), walk.paidDays * 50) << walk.walk;
    }
}

TEST_F(LocalService, ARecordKeptBeforeTheDaysWereRangedPaysNoDayTwice)
{
    const auto start = Now;
    for (const auto later : Daily(0, 4))
    {
        Now = start + later;
        Login();
    }
    // The service is closed before the database is opened directly, and the block below closes
    // that again before the service starts.
    Server.reset();
    {
        // What was stored before the days counted were kept as ranges.
        Database database(Settings.DatabaseFile);
        PlayerRecord record = database.Load(100001);
        ASSERT_EQ(record.role().loginday(), 5);
        // If no ranges had been stored, clearing them would prove nothing.
        ASSERT_FALSE(record.logindates().empty());
        record.clear_logindates();
        database.Save(100001, record);
    }
    Start();

    // The clock goes back to the second day. Days 1 to 4 after the start were counted before the
    // ranges were removed, so the count stays at 5 and rises only from day 5 on.
    const struct
    {
        std::chrono::hours later;
        int loginDay;
    } logins[] = {{24h, 5}, {48h, 5}, {72h, 5}, {96h, 5}, {120h, 6}, {144h, 7}};
    for (const auto& login : logins)
    {
        Now = start + login.later;
        EXPECT_EQ(Login().loginday(), login.loginDay) << login.later.count() << " hours after the first day";
    }
}

TEST_F(LocalService, TimesStoredWhileTheClockRanAheadCountAsNowOnceItIsSetRight)
{
    Login();
    const auto setRight = Now;
    // The requests below store their times a year ahead: the idle reward, the stamina and the
    // fishing all start from there.
    Now += 365 * 24h;
    EXPECT_EQ(Login().loginday(), 2);
    Do("GET_IDLE_REWARD", "");
    Do("BEGINNER_REWARD", "Day: 2");
    EXPECT_EQ(Ask<pb::BATTLE_END_RESULT>("Stage: 1").sync().res().hp(), 7);
    Cheat("item 30001 1");
    Do("START_FISHING", "BaitType: 30001");

    Now = setRight + 1h;
    // The stored times lie in the future now. They are taken as the present moment, so nothing has
    // grown yet, and an hour later both stamina and idle reward have.
    pb::Role role = Login();
    EXPECT_EQ(role.loginday(), 2) << "this day has been counted";
    EXPECT_EQ(role.res().hp(), 7);
    EXPECT_EQ(role.fishing().fishingevent().startfishingtime().seconds(), std::chrono::system_clock::to_time_t(Now));
    EXPECT_EQ(StatusOf("GET_IDLE_REWARD", ""), pb::FAILED) << "no time has passed";
    EXPECT_EQ(StatusOf("BEGINNER_REWARD", "Day: 2"), pb::LIMIT);

    Now += 1h;
    EXPECT_EQ(Login().res().hp(), 8);
    Do("GET_IDLE_REWARD", "");
    Now += 24h;
    EXPECT_EQ(Login().loginday(), 3);
    Now = setRight + 365 * 24h;
    // Days counted are remembered one by one, not just the latest, so the count goes on only with
    // the day after.
    EXPECT_EQ(Login().loginday(), 3) << "this day was counted while the clock ran ahead";
    Now += 24h;
    EXPECT_EQ(Login().loginday(), 4);
}

TEST_F(LocalService, AMergeTakesItsMaterialsInAnyOrderAndKeepsTheBestLevelOfTheKind)
{
    Login();
    for (const char* command : {"pet 10204 1", "pet 10102 1", "pet 10202 1", "item 40001 2"})
        Cheat(command);
    Do("PET_LEVEL_UP", "PetId: 3 TargetLevel: 2");
    // Pet 1 keeps its id and takes the new type. Its level 2 was paid for on pet 3, one of the two
    // materials used up.
    Do("PET_EVOLVE", "EvolveList { PetId: 1 MaterialList: [2, 3] }");
    EXPECT_EQ(Describe(Login().pets()), "{Id: 1 Type: 10205 Level: 2}");
}

TEST_F(LocalService, DrawsFollowTheWeightsAndPayingKeepsTheFreeDraw)
{
    Login();
    // Enough for exactly 40 draws of ten at 900 each, so the balance checked at the end is zero.
    Cheat("item 20001 36000");
    std::map<int, int> drawn;
    for (int i = 0; i < 40; ++i)
    {
        const auto result = Ask<pb::NORMAL_GACHA_RESULT>("Count: 10");
        for (const pb::Pet& pet : result.getpetlist())
            ++drawn[pet.type()];
    }
    EXPECT_EQ(drawn[10202] + drawn[10204], 400);
    // One draw in four is expected to give this type. Over 400 independent draws the standard
    // deviation is about 8.7, so the margin of 30 is some three and a half of them.
    EXPECT_NEAR(drawn[10204], 100, 30);
    EXPECT_EQ(Login().res().skarvelcoin(), 0);
    Do("NORMAL_GACHA", "Count: 1 IsFree: 1");
}

TEST_F(LocalService, StrongerBaitCatchesRarerFishAndTheLastOneSyncsAsZero)
{
    Login();
    Cheat("item 30002 1");
    const auto cast = Ask<pb::START_FISHING_RESULT>("BaitType: 30002");
    EXPECT_EQ(cast.fishingevent().fishtype(), 40002);
    // Protobuf's text leaves out a count of zero. The used-up bait must still be listed, or the
    // client would not learn that it is gone.
    EXPECT_EQ(Describe(cast.sync().items()), "{ItemType: 30002}");
    // A new player has bait 30001, so this is refused because the first catch has not been
    // collected, not for want of bait.
    EXPECT_EQ(StatusOf("START_FISHING", "BaitType: 30001"), pb::FAILED);
}

TEST_F(LocalService, AnOrderIsGrantedOnceEvenAfterARestartAndToNobodyElse)
{
    Login();
    const std::string order = Order("a", 1001, "skarvel.coin");
    const auto granted = Ask<pb::BUY_GOLD_RESULT>(order);
    EXPECT_EQ(granted.orderid(), "a");
    EXPECT_EQ(granted.identifier(), "skarvel.coin");
    EXPECT_EQ(granted.iapinfo().paytotal(), 1.5f);

    Start();
    EXPECT_EQ(Login().res().skarvelcoin(), 550);
    EXPECT_EQ(StatusOf("BUY_GOLD", order), pb::IAP_DUPLICATE);
    // Orders are remembered across players, so a receipt cannot be used again from another
    // account.
    Login("another device");
    EXPECT_EQ(StatusOf("BUY_GOLD", order), pb::IAP_DUPLICATE);
}

TEST_F(LocalService, TheShippedTablesServeEveryStageBaitAndDraw)
{
    Settings.ReadTable = TablesOfPackage(Engine::ProgramFolder() / "package");
    Start();
    Login();
    const Tables tables(Settings.ReadTable);

    // The levels are played in the order of the table, as a stage not yet reached is refused. The
    // day that passes after each win builds up an idle reward for that stage.
    for (const auto& level : tables.Levels)
    {
        Do("BATTLE_END", fmt::format("BattleResult: VICTORY Stage: {}", level.level()));
        Now += 24h;
        EXPECT_FALSE(Ask<pb::GET_IDLE_REWARD_RESULT>().sync().getitemlist().empty()) << level.level();
    }
    for (const auto& bait : tables.Baits)
    {
        Cheat(fmt::format("item {} 1", bait.type()));
        Do("START_FISHING", fmt::format("BaitType: {}", bait.type()));
        // The catch must be collected, or the next bait could not be cast.
        Do("COLLECT_FISH", "Result: 1");
    }
    Cheat("item 20001 100000");
    Do("NORMAL_GACHA", "Count: 10");
    EXPECT_EQ(Ask<pb::GET_ILLUSTRATION_REWARD_RESULT>("Kind: Monster Type: 101").sync().getitemlist_size(), 1);
}
}
}

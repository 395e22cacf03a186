/*
 * Runs requests against local servers to check retries, renewed logins, damaged answers, and which
 * addresses and answer sizes are accepted. A test queues the answers of a route, sends through the
 * role, the save manager or the network manager, then lets time pass and counts attempts, toasts
 * and callbacks. The fixture has already logged in, so the totals for SERVER and LOGIN start at
 * one. Failed transfers wait 2, 4 and 8 seconds, which is why the tests that exhaust the retries
 * run for more than 14.
 */
#include "Game/Net/NetManager.h"

#include "Engine/Core/Files.h"
#include "Engine/Net/Url.h"
#include "Game/UI/NetLoadingUI.h"
#include "Game/UI/TipsUI.h"
#include "Support/LoopbackServer.h"
#include "Support/NamedMessage.h"
#include "Support/OnlineTest.h"
#include "pb/clientmsgtype.pb.h"

#include <nlohmann/json.hpp>

namespace Game
{
namespace
{
using testing::_;
using testing::Eq;
using testing::MockFunction;

class Transport : public Testing::OnlineTest
{
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        LogIn();
    }

    size_t Attempts(const std::string& route = "BUY_GOLD_FAKE") const { return Server.Received(route).size(); }
    void Buy() { Role.BuyGoldFake(1001, Answered.AsStdFunction()); }

    NetManager& Net = NetManager::Instance();
    // Strict, so an answer that comes before a test expects it, or without any expectation, fails
    // that test.
    testing::StrictMock<MockFunction<void(const std::optional<ItemList>&, const std::optional<PetList>&)>> Answered;
};

TEST_F(Transport, RetriesAfterTwoFourAndEightSeconds)
{
    // Three failures are queued, so the fourth attempt gets the server's normal answer.
    for (const int status : {429, 500, 600})
        Server.Answer("BUY_GOLD_FAKE", {status});
    Buy();

    // Noticing a failure and ending a wait each take a frame.
    const struct
    {
        float seconds;
        size_t attempts;
    } timeline[] = {{1.75f, 1}, {0.75f, 2}, {3.25f, 2}, {1, 3}, {7, 3}};
    // The moments add up to 1.75, 2.5, 5.75, 6.75 and 13.75 seconds, just around the retries due
    // at 2 and 2 + 4 = 6 and just before the one at 6 + 8 = 14.
    for (const auto& moment : timeline)
    {
        Run(moment.seconds);
        EXPECT_EQ(Attempts(), moment.attempts);
        EXPECT_EQ(Net.NetCount(), 1);
        EXPECT_TRUE(IsOpen<NetLoadingUI>());
    }

    // Expected only from here on, so an answer during the waits above would have failed the test.
    EXPECT_CALL(Answered, Call);
    Run(1.5f);
    EXPECT_EQ(Role.GetSkarvelCoin(), 550);
    EXPECT_FALSE(IsOpen<NetLoadingUI>());
    EXPECT_EQ(Toasts(), 0);
}

TEST_F(Transport, GivesUpAfterFourAttemptsEvenWhenTheLastIsAnExpiredCookie)
{
    Server.Answer("BUY_GOLD_FAKE", {500}, 3);
    // The fourth attempt would call for a new login, but no attempts are left. The SERVER count
    // must therefore stay at the fixture's one, and the callback does not run either.
    Server.Answer("BUY_GOLD_FAKE", {601});
    Buy();
    Run(40);

    EXPECT_EQ(Attempts(), 4);
    EXPECT_EQ(Attempts("SERVER"), 1);
    EXPECT_EQ(Logged.Errors(), "max retry!\n");
    EXPECT_EQ(Toasts("TIPS_NETWORK_ERROR"), 1);
    EXPECT_EQ(Net.NetCount(), 0);
}

TEST_F(Transport, AnExpiredCookieLogsInAgainAndResendsAtOnce)
{
    Server.Restart();
    EXPECT_CALL(Answered, Call).Times(2);
    Buy();
    Buy();
    Settle();

    // One login by the fixture and one for each of the two purchases.
    EXPECT_EQ(Attempts("LOGIN"), 3);
    EXPECT_EQ(Role.GetSkarvelCoin(), 1100);
    EXPECT_EQ(Net.NetCount(), 0);
    EXPECT_EQ(Toasts(), 0);
}

TEST_F(Transport, AnExpiredCookieDuringTheLoginTakesTheTimedRetry)
{
    Server.Answer("SERVER", {601});
    // Nine refusals are more than the attempts can use up, so the login cannot succeed late.
    Server.Answer("LOGIN", {601}, 9);
    Save.Login([] { FAIL(); });
    Run(40);

    // The fixture's request, the one answered 601 and its repeat. A 601 within the login does not
    // start another login, which could go on without end; it waits and retries like other
    // failures.
    EXPECT_EQ(Attempts("SERVER"), 1 + 2);
    EXPECT_EQ(Attempts("LOGIN"), 1 + 4);
}

TEST_F(Transport, ABattleAndAPurchaseAreAnsweredHoweverTheyFail)
{
    const struct
    {
        const char* what;
        int status, attempts;
        const char* loginRoute;
        // What the fresh login receives on loginRoute, and how many attempts each request's login
        // makes there. The bytes 08 03 are a Result of 3, where SUCCESS is 1.
        LocalServer::Response login;
        int loginAttempts;
    } cases[] = {
        {"the transport gives up", 500, 4, "SERVER", {}, 0},
        {"the fresh login is refused", 601, 1, "LOGIN", {200, "\x08\x03"}, 1},
        {"the fresh login gets nowhere", 601, 1, "SERVER", {500}, 4},
        {"the fresh login gets an answer that does not parse", 601, 1, "SERVER", {200, "\xff"}, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Toasts add up over the cases, so only the difference is compared.
        const int toasts = Toasts();
        Server.Answer("BATTLE_END", {c.status}, c.attempts);
        Server.Answer("BUY_GOLD", {c.status}, c.attempts);
        // Doubled because the battle and the purchase each log in for themselves.
        Server.Answer(c.loginRoute, c.login, 2 * c.loginAttempts);

        MockFunction<void(const pb::BUY_GOLD_RESULT*)> purchased;
        // Both callers wait for their callback, so failure must reach them as an empty answer and
        // not as silence.
        EXPECT_CALL(purchased, Call(nullptr));
        EXPECT_CALL(Answered, Call(Eq(std::nullopt), Eq(std::nullopt)));
        SaveManager::SendGameServer<pb::BUY_GOLD_RESULT>(pb::BUY_GOLD(), purchased.AsStdFunction());
        Role.BattleFinish(1, {}, {}, true, 30, Answered.AsStdFunction());
        Run(17);

        EXPECT_EQ(Toasts(), toasts + 1);  // The battle's; the purchase flow has a toast of its own.
        EXPECT_EQ(Net.NetCount(), 0);
    }
}

TEST_F(Transport, AnAnswerThatDoesNotParseCountsAsNone)
{
    MockFunction<void(const pb::ADMIN_RESULT*)> answered;
    EXPECT_CALL(answered, Call(nullptr));
    // The bytes start with a valid Result of SUCCESS and break off in the next field's key. The
    // part that was read must not be handed over.
    Server.Answer("ADMIN", {200, "\x08\x01\xff"});
    SaveManager::SendGameServer<pb::ADMIN_RESULT>(pb::ADMIN(), answered.AsStdFunction());
    Run(0.5f);
    EXPECT_TRUE(IsOpen<TipsUI>());
}

TEST_F(Transport, TheJsonFormPassesObjectsOnlyAndLogsNoSignature)
{
    const struct
    {
        const char* text;
        bool isObject;
    } cases[] = {
        {R"({"sign": "secret", "data": {"paySignature":"se\/secret", "price": 6}})", true},
        {R"([{"sign":"secret"}])", false},
        {R"({"sign":"secret)", false},
        {"null", false},
    };
    for (const auto& c : cases)
    {
        MockFunction<void(int64_t, const nlohmann::ordered_json*)> answered;
        // The status arrives even when the body is no object and the pointer is null. The object
        // keeps its real signature, since masking is for the log alone.
        EXPECT_CALL(answered, Call(201, _)).WillOnce([&c](int64_t, const nlohmann::ordered_json* object) {
            EXPECT_EQ(object && object->at("sign") == "secret", c.isObject) << c.text;
        });
        Server.Answer("/order", {201, c.text});
        Net.SendPostJson(Server.Url() + "/order?sign=secret", "", "", answered.AsStdFunction());
        Settle();
    }
    // Covers the address's query, the nested field with an escaped slash before the word, and the
    // bodies that are not objects or break off inside the value.
    EXPECT_EQ(TimesLogged("secret"), 0);
    EXPECT_EQ(TimesLogged(R"("price": 6)"), 1);
    EXPECT_EQ(TimesLogged("got exception when convert to json "), 2);
}

/// Servers that the balance server might name in place of the game server.
class HostileServer : public Transport
{
protected:
    using Answer = Testing::LoopbackServer::Response;

    // With its certificate accepted, a refusal can only come from the rule about addresses.
    HostileServer() { Host.TrustedCertificate += Secure.CertificatePem(); }

    /// Has the balance server send the next login to `address`.
    void NameGameServer(const std::string& address)
    {
        const auto answer = Testing::ParseNamed(
            "SERVER_RESULT", fmt::format("Result: SUCCESS ServerAddr: '{}' Cookie: 'c' OpenId: 'o'", address));
        Server.Answer("SERVER", {200, answer->SerializeAsString()});
    }

    Testing::LoopbackServer Plain;
    Testing::LoopbackServer Secure{Testing::LoopbackServer::Scheme::Https};
};

TEST_F(HostileServer, TheGameGoesOnlyToHttpsAddressesAndNeverLeavesHttps)
{
    const std::string login =
        Testing::ParseNamed("LOGIN_RESULT", "Result: SUCCESS Role { Uid: 7 }")->SerializeAsString();
    const auto file = Folder.Path() / "game/op/C_GS_LOGIN";
    create_directories(file.parent_path());
    // The file and the plain server both offer a valid login, so following either would log in and
    // reach FAIL() instead of failing for some other reason.
    WriteFileAtomically(file, login);
    Plain.On("/op/C_GS_LOGIN", {200, login});
    Secure.On("/to-plain/op/C_GS_LOGIN", {307, "", {{"Location", Plain.Url("/op/C_GS_LOGIN")}}});
    Secure.On("/to-file/op/C_GS_LOGIN", {307, "", {{"Location", Url::FromFile(file)}}});

    const struct
    {
        const char* what;
        std::string address;
        // A file or plain address is refused before Secure is asked at all. With a redirect the
        // first hop is proper https, so each of the four attempts reaches Secure and is refused at
        // the second hop.
        int triedSecurely;
    } cases[] = {
        {"a file", Url::FromFile(Folder.Path() / "game"), 0},
        {"plain http", Plain.Url(), 0},
        {"a redirect to plain http", Secure.Url("/to-plain"), 4},
        {"a redirect to a file", Secure.Url("/to-file"), 4},
    };
    const auto logins = [this] {
        return std::ranges::count_if(Secure.Requests(), [](const auto& r) { return r.Path.ends_with("C_GS_LOGIN"); });
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto secureLogins = logins();
        // Remembers where the log ends, so that a refusal from an earlier case cannot satisfy this
        // one.
        const size_t warnings = Logged.Text(LogLevel::Warning).size();
        NameGameServer(c.address);
        Save.Login([] { FAIL() << "logged in"; });
        Run(16);

        EXPECT_EQ(logins(), secureLogins + c.triedSecurely);  // Refused like a failed transfer, so tried again.
        EXPECT_THAT(Logged.Text(LogLevel::Warning).substr(warnings), testing::HasSubstr("Refused a transfer"));
    }
    EXPECT_EQ(Plain.Requests().size(), 0);
}

TEST_F(HostileServer, AnAnswerBeyond64MiBFailsLikeALostConnection)
{
    using namespace std::chrono_literals;
    int attempts = 0;
    Secure.On("/op/C_GS_ADMIN", [&attempts](const auto&) {
        // The first answer is one byte over the limit, the second a short SUCCESS. Reaching the
        // callback takes the two-second retry, which fits in the three seconds below.
        return ++attempts == 1 ? Answer{200, std::string(NetManager::MAX_ANSWER_BYTES + 1, '\0'), {}, 0ms}
                               : Answer{200, "\x08\x01"};
    });
    // Set directly, so the request goes to Secure without a login.
    Save.Client().ServerAddr = Secure.Url();

    MockFunction<void(const pb::ADMIN_RESULT*)> answered;
    EXPECT_CALL(answered, Call(testing::NotNull()));
    SaveManager::SendGameServer<pb::ADMIN_RESULT>(pb::ADMIN(), answered.AsStdFunction());
    Run(3);

    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(Toasts(), 0);
}
}
}

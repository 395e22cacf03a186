/*
 * Logs in to a local server and checks what was sent, what the client then holds and what the
 * player is told. Save.Login first asks SERVER, then sends LOGIN, and the periodic time sync waits
 * until both have succeeded. Scripted answers replace the server's own to bring about refusals and
 * gaps. Now is the client's clock and ServerLead the server's offset from it; Run and Settle let
 * time pass and answers arrive, so the checks come after them.
 */
#include "Engine/Storage/SettingsStore.h"
#include "Frameworks/Velkor.Runtime/Envs.h"
#include "Game/UI/AppUpdateTipsUI.h"
#include "Support/OnlineTest.h"
#include "pb/clientmsgtype.pb.h"

namespace Game
{
namespace
{
using namespace std::chrono;
using Engine::SettingsStore;
using testing::HasSubstr;

class Connection : public Testing::OnlineTest
{
protected:
    // The callback belongs to a completed login, so its FAIL() catches one that gets through; the
    // wait gives it time to do so before the state is read.
    void ExpectLoginToFail(float seconds = 1)
    {
        Save.Login([] { FAIL(); });
        Run(seconds);
        EXPECT_FALSE(Save.IsOnline());
    }

    size_t Syncs() const { return Server.Received("SYNC_TIME_AND_MSG_CODE").size(); }
};

TEST_F(Connection, LogsInThroughBothServersAndKeepsItsSecretsOutOfTheLog)
{
    Envs::SetBundleVersion(10203);
    LogIn();

    const LocalServer::Request first = Server.Received("SERVER").at(0);
    pb::SERVER server;
    ASSERT_TRUE(server.ParseFromString(first.Body));
    EXPECT_EQ(server.ShortDebugString(),
              R"(JsCode: "test-device" IsApkLogin: true Platform: "Android" AppVersion: 10203 SvnVersion: 9999999)");
    EXPECT_EQ(first.Cookie, "");

    pb::LOGIN login;
    ASSERT_TRUE(login.ParseFromString(Server.Received("LOGIN").at(0).Body));
    EXPECT_EQ(login.appname(), Host.Settings["bundleId"]);
    EXPECT_EQ(login.deviceversion(), "Test phone");
    EXPECT_THAT(Native->TakeCalls(), testing::Contains(HasSubstr("af_login")));

    EXPECT_TRUE(Save.IsOnline());
    EXPECT_EQ(SettingsStore::GetString("AIHELP_SERVER_IP"), Server.Url());
    EXPECT_EQ(SettingsStore::GetString("AIHELP_ROLE_ID"), std::to_string(Role.GetRid()));
    EXPECT_EQ(SettingsStore::GetString("AIHELP_ROLE_LEVEL"), "1");
    EXPECT_EQ(TimesLogged("test-device") + TimesLogged(Save.Client().Cookie), 0);
}

TEST_F(Connection, AnOutdatedClientIsSentToTheStore)
{
    Server.Options.MinimumAppVersion = 990000;
    Server.Options.AppStoreUrl = "https://store.example/skarvel";
    Server.Restart();
    ExpectLoginToFail();
    EXPECT_EQ(Save.Client().AppStoreAddr, "https://store.example/skarvel");
    EXPECT_TRUE(IsOpen<AppUpdateTipsUI>());
    EXPECT_TRUE(Server.Received("LOGIN").empty());
}

TEST_F(Connection, ARefusedLoginOrOneWithoutARecordEndsSilently)
{
    Server.Answer("SERVER", {200, "\x08\x03"});
    ExpectLoginToFail();
    EXPECT_EQ(TimesLogged("get server error BANNED"), 1);

    // This time the first step succeeds and LOGIN is answered too, but without a role, which must
    // not count as being online.
    Server.Answer("LOGIN", {200, "\x08\x01"});
    ExpectLoginToFail();
    EXPECT_EQ(Toasts(), 0);
}

TEST_F(Connection, ADeviceWithoutALoginCodeSendsNothing)
{
    Native->Device.UniqueIdentifier = "";
    ExpectLoginToFail();
    EXPECT_EQ(Toasts("TIPS_LOGIN_FAILED"), 1);
    EXPECT_TRUE(Server.Received("SERVER").empty());
}

TEST_F(Connection, ServerTimeFollowsTheServerAndIsRenewedEachMinuteOrSoonAfterAFailure)
{
    // These 59 s and the 2 s below pass the one-minute mark while the 500 still holds up the
    // login, so the sync that falls due has to wait for it.
    Run(59);
    ServerLead = -5min;
    Server.Answer("SERVER", {500});
    Save.Login(nullptr);
    Run(2);
    EXPECT_EQ(Syncs(), 0);  // Due, but not yet logged in.
    Settle();
    EXPECT_EQ(Syncs(), 1);
    EXPECT_LT(abs(Save.Client().ServerTime() - (Now - 5min)), 2s);
    EXPECT_TRUE(Role.HasNewMail());

    ServerLead = 1h;
    Server.Answer("SYNC_TIME_AND_MSG_CODE", {200, "\x08\x02"});
    // No sync is due within 58 s. The refused one goes out in the next 10 s and its retry within 3
    // s more, not a minute later.
    Run(58);
    EXPECT_EQ(Syncs(), 1);
    Run(10);
    EXPECT_EQ(Syncs(), 2);
    Run(3);
    EXPECT_EQ(Syncs(), 3);
    EXPECT_EQ(Server.Received("GET_MAIL_LIST").size(), 1);

    Server.Answer("SYNC_TIME_AND_MSG_CODE", {200, "\x08\x01"});  // Without a time.
    Run(61);
    EXPECT_LT(abs(Save.Client().ServerTime() - (Now + 1h)), 2s);
    EXPECT_EQ(Toasts(), 0);
}

TEST_F(Connection, ALoginWithoutAServerTimeKeepsTheClockItHad)
{
    ServerLead = -5min;
    LogIn();

    // The first login set the clock five minutes back. This answer brings a new uid but no time,
    // so that offset has to survive it.
    pb::LOGIN_RESULT timeless;
    timeless.set_result(pb::SUCCESS);
    timeless.mutable_role()->set_uid(7);
    Server.Answer("LOGIN", {200, timeless.SerializeAsString()});
    bool loggedIn = false;
    Save.Login([&loggedIn] { loggedIn = true; });
    Settle();

    EXPECT_TRUE(loggedIn);
    EXPECT_EQ(Role.GetUid(), 7);
    EXPECT_LT(abs(Save.Client().ServerTime() - (Now - 5min)), 2s);
}

TEST_F(Connection, AgeBandsFollowTheBirthDate)
{
    setenv("TZ", "UTC", 1);
    tzset();
    Now = sys_days(2026y / February / 28) + 8h;
    // On 28 February 2026 someone born on 1 March 2018 is still 7, while 28 February 2018 makes 8
    // that very day. A birthday on 29 February counts as reached on the 28th. The order of the
    // rows matters: the last three expect the adult flag left by the row before them.
    const struct
    {
        const char* birth;
        bool under8, is16To18, adult;
    } cases[] = {
        {"20180301", true, false, false},
        {"20180228", false, false, false},
        {"20100228", false, true, false},
        {"20080301", false, true, false},
        {"20080229", false, false, true},
        // No dates, so the flags stay.
        {"20200230", false, false, true},
        {"2020-1-1", false, false, true},
        {"2020", false, false, true},
    };
    SaveClient& client = Save.Client();
    for (const auto& c : cases)
    {
        client.SyncIDNum(std::string("110101") + c.birth, true);
        EXPECT_EQ(std::tie(client.IsUnder8, client.Is16_18, client.IsAdult), std::tie(c.under8, c.is16To18, c.adult))
            << c.birth;
    }
    EXPECT_EQ(Toasts("IDCARD_UNDER_18"), 4);
    EXPECT_EQ(Toasts("IDCARD_VERIFY_SUCCESS"), 1);
}

class UntrustedServer : public Connection
{
protected:
    // The client accepts the certificate of a separate, short-lived listener instead of the one
    // that Server presents, so the connection has to fail before a request body is sent.
    UntrustedServer() { Host.TrustedCertificate = LocalServer::HttpsListener(nullptr).CertificatePem(); }
};

TEST_F(UntrustedServer, NeverHearsTheLoginCode)
{
    ExpectLoginToFail(16);
    EXPECT_TRUE(Server.Received("SERVER").empty());
    EXPECT_EQ(Toasts("TIPS_NETWORK_ERROR"), 1);
}
}
}

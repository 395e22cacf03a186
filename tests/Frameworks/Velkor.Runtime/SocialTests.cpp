/*
 * Signs in through the general SNS service, Facebook and WeChat, and checks what the caller hears,
 * what is kept for the next start and what is sent. The native side is played by Answer, while
 * WeChat's web API is a loopback server with one scripted reply for each path. A WeChat sign-in
 * runs from the native code through the token exchange to the user's record; a saved account skips
 * the exchange and may be refreshed. After each test the log and the files are searched for
 * secrets.
 */
#include "Engine/Core/Files.h"
#include "Engine/Storage/ProtectedStorage.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Social/SocialFacebook.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Social/SocialWeChat.h"
#include "Support/LoopbackServer.h"
#include "Support/PlatformTest.h"

namespace Velkor::PlatformServices
{
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::StartsWith;

/// Every secret in these tests holds the word "hush".
class SocialTest : public Testing::PlatformTest
{
protected:
    // The base class shuts down first, so that what it logs or writes on the way out is searched
    // as well. New tests must put "hush" into their tokens and codes, or this check has nothing to
    // find.
    void TearDown() override
    {
        PlatformTest::TearDown();
        EXPECT_THAT(Logged.Text(), Not(HasSubstr("hush")));
        for (const auto& file : std::filesystem::directory_iterator(Folder.Path()))
            EXPECT_THAT(ReadFile(file), Not(HasSubstr("hush")));
    }
};

TEST_F(SocialTest, OnlyTheLatestSignInIsAnsweredAndOnlyAnIdentityIsASuccess)
{
    // A newer sign-in takes the place of a waiting one, so the first callback is never called,
    // although both requests reach the native side.
    Platform::SignIn(SocialPlatform::PhoneNumber, "", Hear("dropped "));
    Platform::SignIn(SocialPlatform::Google, "payload", Hear());
    EXPECT_THAT(Native->TakeCalls(), ElementsAre("signIn(PhoneNumber, )", "signIn(Google, payload)"));
    // The second round finds no callback waiting and is ignored.
    for (int repeat = 0; repeat < 2; ++repeat)
        Answer("SnsGameServiceDidFinishSignIn", R"({"platform": "Google", "identifier": "me", "token": "hush"})");
    Platform::SignIn(SocialPlatform::Google, "", Hear());
    // An empty answer still ends the sign-in: the caller hears an error with the type "Unknown",
    // since the answer names no platform. Apple needs no answer at all, and its error is delivered
    // without one.
    Answer("SnsGameServiceDidFinishSignIn", "");
    Platform::SignIn(SocialPlatform::Apple, "", Hear());

    EXPECT_THAT(Heard, ElementsAre(R"({"PassportType":"Google","Passport":"me","Token":"hush"})",
                                   StartsWith(R"({"PassportType":"Unknown","Error":)"),
                                   R"({"PassportType":"Apple","Error":"[SNService] Apple has not been supported."})"));
}

TEST_F(SocialTest, NoticesKeepTheirListener)
{
    // Unlike a sign-in callback, this one stays after its first message.
    Platform::RegisterNotify(Hear());
    Answer("SnsGameServiceNotify", "hush 1");
    Answer("SnsGameServiceNotify", "hush 2");
    EXPECT_THAT(Heard, ElementsAre("hush 1", "hush 2"));
}

TEST_F(SocialTest, FacebookKeepsItsAccountThroughBadAnswersUntilSignOut)
{
    SocialFacebook& facebook = SocialFacebook::Instance();
    facebook.SignIn(Hear());
    Answer("FacebookDidFinishSignIn", R"({"identifier": "me", "token": "hush", "email": "a@b.test"})");
    // Empty text, no fields, a missing token, and a complete account that also carries an error.
    // None of these may replace the account stored by the good answer.
    for (const char* bad : {"", "{}", R"({"identifier": "x"})", R"({"identifier": "x", "token": "y", "error": "no"})"})
        Answer("FacebookDidFinishSignIn", bad);
    // With the native side saying it is still signed in, the second SignIn is answered from the
    // stored account, so FacebookLogin is called just once.
    Native->Results["FacebookIsAuthenticated"] = true;
    facebook.SignIn(Hear());

    const std::string result = R"({"PassportType":"Facebook","Passport":"hush","Token":"me","Email":"a@b.test"})";
    EXPECT_THAT(Heard, ElementsAre(result, result));
    EXPECT_EQ(Native->CallsOf("FacebookLogin").size(), 1);
    facebook.SignOut(nullptr);
    // Signing out accepts a null callback and empties the stored token.
    EXPECT_EQ(ProtectedStorage::Get("SAVE_FACEBOOK_BUSINESS_TOKEN"), "");
}

class WeChatTest : public SocialTest
{
protected:
    static constexpr auto EXCHANGE = "/sns/oauth2/access_token";
    static constexpr auto REFRESH = "/sns/oauth2/refresh_token";
    static constexpr auto USER = "/sns/userinfo";
    static constexpr int DAY = 86400;

    // The replies fit a sign-in without faults, and tests override single ones. The "+" and "/"
    // inside the secrets must be percent-encoded in a query. The refresh reply has no openid, so
    // that has to be carried over from the saved account.
    WeChatTest()
    {
        Host.Settings["wechatApiUrl"] = Api.Url();
        Native->Results = {{"IsWxAppInstalled", true},
                           {"GetGameConfig(WechatAppId)", "app"},
                           {"GetGameConfig(WechatAppSecret)", "hush+"}};
        Api.On(EXCHANGE,
               {200, R"({"access_token": "hush/1", "expires_in": 7200, "refresh_token": "hush", "openid": "o"})"});
        Api.On(REFRESH, {200, R"({"access_token": "hush/2", "expires_in": 7200, "refresh_token": "hush"})"});
        Api.On(USER, {200, R"({"unionid": "me", "errcode": 0})"});
    }

    // Saves an account whose access token ends in expiresIn seconds and whose refresh token was
    // obtained age seconds ago, then signs in with it. Three steps are enough for a refresh and
    // the user request.
    void SignInWithSaved(int expiresIn, int age)
    {
        const int64_t now = SocialWeChat::GetTime();
        SocialWeChat::Save({"hush/1", now + expiresIn, "hush", now - age, "o"});
        SocialWeChat::Instance().SignIn(Hear());
        Step(3, 0);
    }

    Testing::LoopbackServer Api;
};

TEST_F(WeChatTest, ACodeIsExchangedWithItsQueryEncoded)
{
    EXPECT_TRUE(SocialWeChat::Instance().SignIn(Hear()));
    EXPECT_EQ(Native->CallsOf("WechatLogin").size(), 1);
    // The message name is spelled this way on purpose of matching, so correcting it here would
    // leave the code undelivered. The code tries to add a second appid; encoded, it stays one
    // value, as the %26 and %3D in the expected query show.
    Answer("NotifyWechatLoginSucess", "hush&appid=evil");
    Step(2);

    EXPECT_THAT(Heard, ElementsAre(R"({"PassportType":"WeChat","Passport":"me","Token":"hush/1"})"));
    EXPECT_EQ(Api.Requests().at(0).Target, "/sns/oauth2/access_token?appid=app&secret=hush%2B&code=hush%26appid%3Devil"
                                           "&grant_type=authorization_code");
    EXPECT_EQ(Api.Requests().at(1).Target, "/sns/userinfo?access_token=hush%2F1&openid=o");
    // The reply gives a lifetime of 7200 seconds, but what is saved is the moment at which it
    // ends.
    EXPECT_EQ(SocialWeChat::Load().accessTokenExpireTime, SocialWeChat::GetTime() + 7200);
}

TEST_F(WeChatTest, ATokenIsRefreshedWhenExpiredOrOlderThanAWeek)
{
    Now += std::chrono::years(20);
    const struct
    {
        // Exactly 7 days is not yet too old, so nothing is refreshed. At 8 days the valid token
        // still signs in and the refreshed one is saved for next time. With 0 seconds left the
        // token counts as expired and is refreshed before it is used.
        int expiresIn, age;
        const char *signsInWith, *keeps;
    } cases[] = {{60, 7 * DAY, "hush/1", "hush/1"}, {60, 8 * DAY, "hush/1", "hush/2"}, {0, DAY, "hush/2", "hush/2"}};
    for (const auto& c : cases)
    {
        SignInWithSaved(c.expiresIn, c.age);
        // exchange empties Heard, so each row sees its own answer alone.
        EXPECT_THAT(std::exchange(Heard, {}), ElementsAre(HasSubstr(c.signsInWith))) << c.age;
        EXPECT_EQ(SocialWeChat::Load().accessToken, c.keeps) << c.age;
        EXPECT_EQ(SocialWeChat::Load().openid, "o");
    }
}

TEST_F(WeChatTest, AFailedRequestSignsOutAndCallsNobody)
{
    // A good body with status 500, an error code other than 0, a reply that is not JSON and one
    // without a unionid. Each wipes the saved account, seen by its empty refresh token, and the
    // caller is not told.
    const Testing::LoopbackServer::Response failures[] = {
        {500, R"({"unionid": "me"})"}, {200, R"({"unionid": "me", "errcode": 40001})"}, {200, "<html>"}, {200, "{}"}};
    for (const auto& failure : failures)
    {
        Api.On(USER, failure);
        SignInWithSaved(60, 0);
        EXPECT_EQ(SocialWeChat::Load().refreshToken, "") << failure.Body;
    }
    EXPECT_THAT(Heard, IsEmpty());
}
}

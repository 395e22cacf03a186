/*
 * Follows local notifications from scheduling through the native payload to the events of the
 * game, and the device token from registration to its loss. The payload that was sent out is
 * itself used as the answer, so writing and reading have to agree on their keys.
 */
#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"
#include "Support/PlatformTest.h"

namespace Velkor::PlatformServices
{
using testing::ElementsAre;
using NotificationTest = Testing::PlatformTest;

TEST_F(NotificationTest, AScheduledNotificationComesBackAsItWasSent)
{
    const std::string id = Platform::ScheduleLocalNotification("bait", "A bite!", 60);
    const std::string payload = Native->CallsOf("scheduleLocalNotification").at(0).Text(0);
    // The payload holds whole milliseconds, so the clock is cut down to the same unit before 60
    // seconds, or 60,000, are added.
    const auto now = std::chrono::floor<std::chrono::milliseconds>(Now.time_since_epoch());
    EXPECT_EQ(JsonObject::Parse(payload).Get<int64_t>("fire-date"), now.count() + 60'000);
    EXPECT_EQ(JsonObject::Parse(payload).Text("content_text"), "A bite!");

    NotificationService::DidReceiveLocalNotificationEvent.Add([this](const auto&) { Hear("received")(); });
    NotificationService::DidLaunchWithLocalNotificationEvent.Add([this](const CrossPlatformNotification& launch) {
        // Goes through JSON once more, so ToJson and FromJson have to keep the text, the user data
        // and the date.
        const auto copy = CrossPlatformNotification::FromJson(JsonObject::Parse(launch.ToJson()));
        Hear()(copy.AlertBody, copy.UserInfo.at("data"), copy.UserInfo.at("np-notification-identifier"),
               copy.FireDate.ToUniversalTime().ToString("HH:mm:ss"));
    });
    // The flag alone decides which event is raised: true goes to the launch event, false to the
    // other.
    for (const std::string isLaunch : {"true", "false"})
        Answer("DidReceiveLocalNotification",
               R"({"notification-payload":)" + payload + R"(, "is-launch-notification":)" + isLaunch + "}");
    // The fire time is one minute after the fixture's clock, which stands at 09:00:00 UTC.
    EXPECT_THAT(Heard, ElementsAre("A bite! bait " + id + " 09:01:00", "received"));
}

TEST_F(NotificationTest, TheDeviceTokenIsKeptSentOnAndClearedByAFailure)
{
    Platform::OnGetDeviceToken = Hear();
    Platform::RegisterNotification();
    Answer("DidRegisterRemoteNotification", "token");
    // The token has arrived and been heard, but it is not given out until notifications are
    // switched on.
    EXPECT_EQ(Platform::DeviceToken(), "");
    Platform::SetNotification(true);
    EXPECT_EQ(Platform::DeviceToken(), "token");

    Answer("DidFailToRegisterRemoteNotifications", "offline");
    EXPECT_EQ(Platform::DeviceToken(), "");
    // The failure is heard as an empty token, but that one is not sent on: SendDeviceToken appears
    // just once below.
    EXPECT_THAT(Heard, ElementsAre("token", ""));
    EXPECT_THAT(Native->TakeCalls(),
                ElementsAre("setNotificationTypes(7)", "registerRemoteNotifications()", "SendDeviceToken(token)"));
}
}

/*
 * Checks plain web requests against a loopback server and web views against the recorded native
 * side. Requests go through Platform or WebService, and the server's own record shows what each
 * redirect hop carried. Web views are known by integer tags: showing one yields the tag, and
 * native messages bring it back, bare or as a JSON field, to find the right view and its
 * callbacks. A view becomes free for another use when its hide message arrives, not when hiding is
 * asked for.
 */
#include "Engine/Scene/RectTransform.h"
#include "Support/LoopbackServer.h"
#include "Support/PlatformTest.h"

namespace Velkor
{
using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::IsSupersetOf, testing::Not,
    testing::UnorderedElementsAre;

class WebServiceTest : public Testing::PlatformTest
{
protected:
    // Sends one request and waits for its answer, given as the status, a blank and the body. Heard
    // is emptied first, because the wait ends as soon as it holds anything. The headers are a JSON
    // object written as text.
    std::string Get(std::string_view path, const std::string& headers = "")
    {
        Heard.clear();
        Platform::WebGetStr(Server.Url(path), headers, nullptr, Hear());
        return WaitUntil([this] { return !Heard.empty(); }) ? Heard[0] : "no answer";
    }

    Testing::LoopbackServer Server;
};

TEST_F(WebServiceTest, EachHopSendsAndStoresOnlyItsOwnHostsCookies)
{
    // "http/next" is a relative address although it begins with http, so it leads to /http/next.
    Server.On("/start", {302, "", {{"Set-Cookie", "a=1; Path=/; Secure"}, {"Location", "http/next"}}});
    // The same server under the name "localhost" counts as another host: cookie a is not sent
    // there, and b, set there, does not come back to the first host.
    Server.On("/http/next", {301, "", {{"Location", Server.Url("/away", "localhost")}}});
    Server.On("/away", {302, "", {{"Set-Cookie", "b=2"}, {"Location", "/end"}}});
    Server.On("/end", {200, "done"});

    EXPECT_EQ(Get("/start?code=hush", R"({"User-Agent": "Mine", "Authorization": 42})"), "200 done");
    Get("/end");

    Texts hops;
    for (const auto& hop : Server.Requests())
        hops.push_back(fmt::format("{} [{}] [{}] {:.7}", hop.Path, hop.Headers.Get("cookie"),
                                   hop.Headers.Get("Authorization"), hop.Headers.Get("User-Agent")));
    // Authorization goes out on the first hop alone, while User-Agent follows every redirect. The
    // last line is a separate request without headers of its own, so it has the default agent, cut
    // to its first seven letters, and again the cookie a.
    EXPECT_THAT(hops, ElementsAre("/start [] [42] Mine", "/http/next [a=1; Path=/;] [] Mine", "/away [] [] Mine",
                                  "/end [b=2;] [] Mine", "/end [a=1; Path=/;] [] Mozilla"));
    EXPECT_THAT(Logged.Text(), Not(HasSubstr("hush")));
}

TEST_F(WebServiceTest, ARedirectThatCannotBeFollowedIsTheAnswer)
{
    // Not followed are a redirect without a Location, one to a file address, a 307, and a loop
    // once the limit is used up. The caller then gets the redirect reply itself.
    Server.On("/nowhere", {302, "stay"});
    Server.On("/file", {302, "stay", {{"Location", "file:///etc/passwd"}}});
    Server.On("/other", {307, "stay", {{"Location", "/end"}}});
    Server.On("/loop", {301, "stay", {{"Location", "/loop"}}});

    EXPECT_EQ(Get("/nowhere"), "302 stay");
    EXPECT_EQ(Get("/file"), "302 stay");
    // Header text that is not a JSON object is ignored and the request is still sent.
    EXPECT_EQ(Get("/other", "[not an object"), "307 stay");
    EXPECT_EQ(Get("/loop"), "301 stay");
    // One request for each of the first three addresses, then the first one to /loop and as many
    // repeats as the limit permits.
    EXPECT_EQ(Server.Requests().size(), 3 + 1 + HttpRequest().RedirectLimit);
}

TEST_F(WebServiceTest, APostKeepsItsMethodAndBodyAcrossARedirect)
{
    Server.On("/old", {302, "", {{"Location", "/new"}}});
    Server.On("/new", [](const auto& request) {
        return Testing::LoopbackServer::Response{200, request.Method + " " + request.Headers.Get("Content-Type") + " " +
                                                          request.Body};
    });
    const auto hear = [this](const HttpRequest&, const HttpTransfer& response) { Heard.push_back(response.Body); };
    auto& web = ServiceOf<PlatformServices::WebService>();
    // The form becomes a%20b=1%262&c=, with the blank and the ampersand encoded and the empty
    // value kept. Post with an empty body reaches /new as a GET, whereas WebPostStr with an empty
    // body stays a POST.
    web.Post(Server.Url("/old"), {{"a b", "1&2"}, {"c", ""}}, nullptr, hear);
    web.Post(Server.Url("/old"), "", nullptr, hear);
    Platform::WebPostStr(Server.Url("/old"), "", "", nullptr, Hear());
    Platform::WebGetStr("http://127.0.0.1:1/", "", nullptr, Hear());
    Step(2);

    // The requests may finish in any order. "0 " belongs to the port that nobody listens on: no
    // status, no body, but still an answer.
    EXPECT_THAT(Heard, UnorderedElementsAre("POST application/x-www-form-urlencoded a%20b=1%262&c=", "GET  ",
                                            "200 POST application/x-www-form-urlencoded ", "0 "));
}

using WebViewTest = Testing::PlatformTest;

TEST_F(WebViewTest, AHiddenViewIsUsedAgainOnceAndADestroyedOneNever)
{
    const int first = Platform::ShowWebViewFrom("https://a.test/");
    EXPECT_THAT(Native->TakeCalls(), IsSupersetOf({"setFrame(0, 0, 1, 1, 1)", "setControlType(CLOSE_OPTION, 1)",
                                                   "loadRequest(https://a.test/, 1)", "showWebViewWithTag(1)"}));
    // The repeated message must not make the view free twice, or both views shown next would share
    // the tag 1.
    Answer("WebViewDidHide", "1");
    Answer("WebViewDidHide", "1");
    EXPECT_EQ(Platform::ShowWebView("<p>", 0, 0, -1, 960), first);
    const int second = Platform::ShowWebView("<p>", 0, 0, 1, 1);
    EXPECT_NE(second, first);

    Answer("WebViewDidHide", "2");
    Native->TakeCalls();
    // Positions are divided by a 1080 by 1920 screen: 540 / 1080 = 0.5 and 480 / 1920 = 0.25. The
    // size comes from the earlier ShowWebView, where -1 meant the full width and 960 / 1920 = 0.5.
    Platform::MoveWebView(first, 540, 480);
    // An unknown tag makes no native call, and HideWebViewAll skips view 2, which is hidden
    // already.
    Platform::MoveWebView(99, 0, 0);
    Platform::HideWebViewAll();
    EXPECT_THAT(Native->TakeCalls(), ElementsAre("setFrame(0.5, 0.25, 1, 0.5, 1)", "hideWebViewWithTag(1)"));

    Answer("WebViewDidDestroy", "2");
    // View 2 is destroyed, and view 1 was asked to hide but has not reported it, so a new tag is
    // needed. Text that is no address opens a view but loads nothing.
    EXPECT_GT(Platform::ShowWebViewFrom("no address"), second);
    EXPECT_THAT(Native->CallsOf("loadRequest"), IsEmpty());
}

TEST_F(WebViewTest, CallbacksHearTheirOwnViewOnceAndNotAfterItIsHidden)
{
    RectTransform& place = SceneObject::CreateRect("Place").GetTransform().GetRect();
    place.SetSize({540, 480});
    // The place is centred at (540, 1200) with y pointing up, while the native frame counts from
    // the top left. Left is (540 - 270) / 1080 = 0.25, and top is (1920 - 1200 - 240) / 1920 =
    // 0.25.
    place.SetLocalPosition({540, 1200, 0});
    const int id = Platform::ShowAdvanceWebViewFrom("https://a.test/", place, Hear(), Hear(), Hear(), Hear());
    EXPECT_THAT(Native->TakeCalls(), IsSupersetOf({"setFrame(0.25, 0.25, 0.5, 0.25, 1)"}));
    Platform::ShowWebViewFrom("https://b.test/");
    Platform::EvaluateWebViewJavaScript(id, "1 + 1", Hear());

    Answer("WebViewDidStartLoad", "1");
    // Tag 2 is the other view, so this does not use up the finish callback of view 1. That one is
    // still waiting when the view is hidden, and must then stay silent.
    Answer("WebViewDidFinishLoad", R"({"tag": "2"})");
    Answer("WebViewDidReceiveScriptMessage", R"({"tag": "1", "body": "one"})");
    // The script callback was spent on "one", so the second message is neither heard nor logged.
    Answer("WebViewDidReceiveScriptMessage", R"({"tag": "1", "body": "two"})");
    Answer("WebViewDidFinishEvaluatingJS", R"({"tag": "1", "result": "2"})");
    Platform::HideWebView(id);
    Answer("WebViewDidFinishLoad", R"({"tag": "1"})");
    EXPECT_THAT(Heard, ElementsAre("start_load", "one", "2"));
    EXPECT_THAT(Logged.Text(), AllOf(HasSubstr("script message one"), Not(HasSubstr("script message two"))));
}
}

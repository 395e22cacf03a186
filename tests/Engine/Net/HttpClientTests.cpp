/*
 * Runs the HTTP client against servers on the local machine and checks what arrives at both ends.
 * Send returns an unfinished transfer, and its result appears as frames are stepped; Fetch wraps
 * that sequence for tests that only need the answer. Trust in certificates comes from Host and is
 * taken up when App is built, so tests that change it build App again. Failures are reported in
 * the transfer, not thrown.
 */
#include "Engine/Net/HttpClient.h"

#include "Engine/Core/Files.h"
#include "Engine/Net/Url.h"
#include "LocalServer/HttpsListener.h"
#include "Support/EngineTest.h"
#include "Support/LoopbackServer.h"
#include "Support/Subprocess.h"

#include <future>
#include <sys/resource.h>

namespace Engine
{
using namespace std::string_literals;

class HttpClientTest : public Testing::EngineTest
{
protected:
    // Sends one request and steps until it has ended. The first check holds that a transfer is
    // never finished on return from Send, so callers can rely on the result coming in a later
    // frame.
    HttpTransfer Fetch(HttpRequest request)
    {
        const auto transfer = HttpClient::Send(std::move(request));
        EXPECT_FALSE(transfer->IsDone);
        Step();
        EXPECT_TRUE(transfer->IsDone);
        return *transfer;
    }

    Testing::LoopbackServer Server;
};

TEST_F(HttpClientTest, PostsRawBytesAndCarriesHeadersBothWaysOverOneConnection)
{
    // The s suffix keeps the leading zero byte, at which a plain C string would end.
    const std::string bytes = "\0\xff"s + std::string(20000, 'x');
    Server.On("/op", {200, bytes, {{"Set-Cookie", "a=1"}, {"Set-Cookie", "b=2"}}});
    HttpRequest request{Server.Url("/op"), HttpMethod::Post, bytes};
    request.Headers.Set("cookie", "old");
    // Names are compared without regard to case, so this replaces the value set above.
    request.Headers.Set("Cookie", "new");

    const HttpTransfer answer = Fetch(request);
    // A POST without a body must not turn into a GET.
    Fetch({Server.Url("/op"), HttpMethod::Post});

    EXPECT_TRUE(answer.Succeeded());
    EXPECT_EQ(answer.Body, bytes);
    EXPECT_THAT(answer.Headers.GetAll("set-cookie"), testing::ElementsAre("a=1", "b=2"));
    const auto seen = Server.Requests();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].Body, bytes);
    EXPECT_THAT(seen[0].Headers.GetAll("Cookie"), testing::ElementsAre("new"));
    EXPECT_EQ(seen[1].Method, "POST");
    // The same client port means that the second request reused the first connection.
    EXPECT_EQ(seen[1].ClientPort, seen[0].ClientPort);
}

TEST_F(HttpClientTest, ReportsAnyStatusAndFailsFrom400)
{
    // 399 and 400 lie on either side of the limit for success; 601 is outside the usual classes
    // and is still passed on as it came.
    for (const int status : {204, 399, 400, 601})
    {
        Server.On("/", {status});
        const HttpTransfer answer = Fetch({Server.Url("/")});
        EXPECT_EQ(answer.Status, status);
        EXPECT_EQ(answer.Succeeded(), status < 400) << status;
    }
    // When no answer comes, the status is 0 and Error holds the reason.
    for (const char* url : {"http://127.0.0.1:1/", "ftp://127.0.0.1/", ""})
    {
        const HttpTransfer answer = Fetch({url});
        EXPECT_EQ(answer.Status, 0) << url;
        EXPECT_NE(answer.Error, "") << url;
    }
}

TEST_F(HttpClientTest, FollowsRedirectsOnlyWhenAskedAndNeverToAFile)
{
    Server.On("/old", {302, "", {{"Location", "/new"}}});
    Server.On("/new", {200, "here"});
    Server.On("/local", {302, "", {{"Location", Url::FromFile(ProgramFolder() / "game.json")}}});

    EXPECT_EQ(Fetch({Server.Url("/old")}).Body, "here");
    // With no redirects allowed, the 302 itself is the answer and its Location can be read.
    EXPECT_EQ(Fetch({.Url = Server.Url("/old"), .RedirectLimit = 0}).Headers.Get("location"), "/new");
    // File addresses are accepted when the game asks for them, as the copying test shows, but a
    // server must not be able to send the client to one.
    EXPECT_FALSE(Fetch({Server.Url("/local")}).Succeeded());
}

TEST_F(HttpClientTest, HttpsOnlyStillFollowsARedirectToAnotherHttpsServerAndTakesTheSchemeInAnyCase)
{
    Testing::LoopbackServer first{Testing::LoopbackServer::Scheme::Https};
    Testing::LoopbackServer second{Testing::LoopbackServer::Scheme::Https};
    // Certificates in PEM form can be joined, so one string makes both servers trusted.
    Host.TrustedCertificate = first.CertificatePem() + second.CertificatePem();
    App.emplace(Host);
    first.On("/away", {307, "", {{"Location", second.Url("/here")}}});
    second.On("/here", {200, "here"});

    // substr(5) cuts off the lower-case https, so the second address differs from the first only
    // in the case of its scheme.
    for (std::string url : {first.Url("/away"), "HTTPS" + first.Url("/away").substr(5)})
    {
        const HttpTransfer answer = Fetch({.Url = url, .HttpsOnly = true});
        EXPECT_TRUE(answer.Succeeded()) << url << ": " << answer.Error;
        EXPECT_EQ(answer.Body, "here") << url;
    }
    App.reset();  // Its connections go before the servers do.
}

TEST_F(HttpClientTest, EndsATransferThatRunsTooLongOrIsAnsweredAtTooGreatALength)
{
    using namespace std::chrono_literals;
    using Answer = Testing::LoopbackServer::Response;
    constexpr size_t LIMIT = 1000;
    // A zero in either limit means none. Eight letters at 100 ms each need about 800 ms and
    // overrun the 300 ms allowed, while two at 10 ms fit easily. For length, 1000 bytes pass and
    // 1001 fail, whether or not the server announces the length.
    const struct
    {
        const char* what;
        Answer answer;
        std::chrono::milliseconds timeLimit;
        size_t maxBodyBytes;
        bool succeeds;
    } cases[] = {
        {"a trickle", {200, "abcdefgh", {}, 100ms}, 300ms, 0, false},
        {"a short trickle", {200, "ab", {}, 10ms}, 2000ms, 0, true},
        {"a long answer", {200, std::string(LIMIT + 1, 'x')}, 0ms, LIMIT, false},
        {"a long answer without a length", {200, std::string(LIMIT + 1, 'x'), {}, 0ms}, 0ms, LIMIT, false},
        {"an answer as long as allowed", {200, std::string(LIMIT, 'x'), {}, 0ms}, 0ms, LIMIT, true},
    };
    for (const auto& c : cases)
    {
        Server.On("/", c.answer);
        const HttpTransfer answer =
            Fetch({.Url = Server.Url("/"), .TimeLimit = c.timeLimit, .MaxBodyBytes = c.maxBodyBytes});
        EXPECT_EQ(answer.Succeeded(), c.succeeds) << c.what;
        if (c.succeeds)
        {
            EXPECT_EQ(answer.Body, c.answer.Body) << c.what;
        }
        else if (c.maxBodyBytes > 0)
        {
            EXPECT_EQ(answer.Body, "") << c.what << " is let go";
        }
    }
}

TEST_F(HttpClientTest, CopiesAFileByTheNextFrameAndLeavesNothingBehindOnFailure)
{
    // The space, #, %, ? and the letter outside ASCII all have to be escaped, or the address would
    // name another file or break off early.
    const auto source = Folder.Path() / "a #1 100% 鱼?.bin";
    const auto target = Folder.Path() / "copy";
    // The source has not been written yet. Neither this failure nor the one from the server may
    // leave a target file.
    EXPECT_FALSE(Fetch({.Url = Url::FromFile(source), .TargetFile = target}).Succeeded());
    EXPECT_FALSE(Fetch({.Url = Server.Url("/absent"), .TargetFile = target}).Succeeded());
    EXPECT_TRUE(is_empty(Folder.Path()));

    WriteFileAtomically(source, std::string(1 << 20, 'z'));
    // Nothing exists at target yet, so the file would have to go into a missing folder.
    EXPECT_FALSE(Fetch({.Url = Url::FromFile(source), .TargetFile = target / "no such folder"}).Succeeded());
    const auto copy = HttpClient::Send({.Url = Url::FromFile(source), .TargetFile = target});
    // A single frame has to be enough for a local copy of 1 MiB.
    App->Step(Testing::FRAME);

    ASSERT_TRUE(copy->Succeeded());
    EXPECT_EQ(copy->Progress, 1);
    EXPECT_EQ(ReadFile(target), ReadFile(source));
}

TEST_F(HttpClientTest, FramesGoOnWhileTheServerThinksAndADroppedTransferIsCancelled)
{
    std::promise<void> release;
    std::atomic<bool> arrived = false;
    // Keeps the request open until the test releases it; arrived tells the test's thread that the
    // request has reached the server.
    Server.On("/slow", [&](const auto&) {
        arrived = true;
        release.get_future().wait();
        return Testing::LoopbackServer::Response{200, "late"};
    });
    auto transfer = HttpClient::Send({.Url = Server.Url("/slow"), .TargetFile = Folder.Path() / "late"});
    // Each step has to return while the answer is outstanding, or the loop could not go on.
    while (!arrived)
        App->Step(Testing::FRAME);
    EXPECT_FALSE(transfer->IsDone);

    // Letting go of the transfer cancels it. This has to come before the release, or the answer
    // could arrive first and be written to the file.
    transfer.reset();
    // The waiting handler would otherwise never return.
    release.set_value();
    Step();
    EXPECT_EQ(Server.Requests().size(), 1);
    EXPECT_TRUE(is_empty(Folder.Path()));
}

TEST_F(HttpClientTest, TrustsOnlyTheHostsCertificateAndOnlyForItsAddress)
{
    const auto answer = [](const LocalServer::Request&) { return LocalServer::Response{200}; };
    const LocalServer::HttpsListener trusted(answer), stranger(answer);
    // Not trusted until Host names its certificate, so there is no answer and the status stays 0.
    EXPECT_EQ(Fetch({trusted.Url(), HttpMethod::Post}).Status, 0);

    Host.TrustedCertificate = trusted.CertificatePem();
    App.emplace(Host);
    // Takes the port from the listener's address, which leads to the same server under a name that
    // its certificate does not cover.
    const std::string otherName = "https://localhost" + trusted.Url().substr(trusted.Url().rfind(':'));
    EXPECT_EQ(Fetch({trusted.Url(), HttpMethod::Post}).Status, 200);
    EXPECT_EQ(Fetch({stranger.Url(), HttpMethod::Post}).Status, 0);
    EXPECT_EQ(Fetch({otherName, HttpMethod::Post}).Status, 0);
    App.reset();
}

using HttpClientAlone = Testing::EngineTest;

/// A name is looked up on a thread of its own. Where the system refuses it, the failure says so, and not that the name
/// is unknown; a name that merely holds the word is unknown as any other.
TEST_F(HttpClientAlone, NamesTheLimitOnlyWhereNoThreadCanLookANameUp)
{
    // Names under .invalid are reserved and never resolve, so both cases fail and only the message
    // tells them apart. The second would be misjudged by a check that searched the error for the
    // word thread.
    const struct
    {
        const char* Url;
        bool ThreadsRefused;
    } cases[] = {{"https://server.invalid/op", true}, {"https://thread.invalid/op", false}};
    // The lowered limit ends with the body's process, so the cases cannot affect each other.
    for (const auto& c : cases)
        Testing::RunUnprivileged({Folder.Path()}, [&] {
            if (c.ThreadsRefused)
            {
                const rlimit none{};
                ASSERT_EQ(setrlimit(RLIMIT_NPROC, &none), 0);
            }
            const auto transfer = HttpClient::Send({.Url = c.Url, .Method = HttpMethod::Post});
            Step();
            ASSERT_TRUE(transfer->IsDone);
            EXPECT_EQ(transfer->Error, c.ThreadsRefused ? THREADS_REFUSED : "Couldn't resolve host name") << c.Url;
        });
}

TEST(HttpHeaders, RefusesWhatWouldStartAnotherLine)
{
    HttpHeaders headers;
    // A line break inside a value would let the rest pass for a header of its own.
    EXPECT_THROW(headers.Set("Cookie", "a\r\nHost: elsewhere"), Error);
    EXPECT_THROW(headers.Set("Cookie", "a\nb"), Error);
    EXPECT_THROW(headers.Set("A: b\r\nC", "d"), Error);
    // A refused header leaves nothing behind.
    EXPECT_TRUE(headers.Fields().empty());
}

TEST(Url, ResolvesReferencesToWebAddressesOnly)
{
    // An empty result means that the reference is refused. The http in the first path and in the
    // second query must not be taken for a scheme.
    const std::pair<const char*, const char*> cases[] = {
        {"/http/page", "https://a.test:8443/http/page"},
        {"../up?to=http", "https://a.test:8443/up?to=http"},
        {"//b.test/x", "https://b.test/x"},
        {"http://b.test/", "http://b.test/"},
        {"file:///etc/passwd", ""},
        {"ftp://b.test/", ""},
    };
    for (const auto& [reference, resolved] : cases)
        EXPECT_EQ(Url::ResolveWeb("https://a.test:8443/dir/page?q=1", reference), resolved) << reference;
    // The user and the port are dropped and the name is put in lower case.
    EXPECT_EQ(Url::Host("https://user@A.Test:8443/x"), "a.test");
}
}

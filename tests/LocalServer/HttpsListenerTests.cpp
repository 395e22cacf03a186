/*
 * Starts listeners on a local port and talks to them over TLS, to check how they share out, keep
 * and end connections. A listener's handler runs outside the test's own thread, so what it records
 * or waits for goes through a mutex or latches. Destroying the listener is how a test stops it,
 * and the state a handler uses is declared first so that it outlives the listener. The last test
 * puts a real service behind the listener and compares the answer sent with what was stored.
 */
#include "LocalServer/HttpsListener.h"
#include "LocalServer/Service.h"
#include "Support/Messages.h"
#include "Support/RawPeer.h"
#include "Support/Subprocess.h"
#include "Support/TemporaryFolder.h"
#include "Support/TestServer.h"
#include "pb/clientmsgtype.pb.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <chrono>
#include <latch>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace LocalServer
{
namespace
{
using namespace std::chrono_literals;

/// A client as the game's own is: one that shows the pass.
std::unique_ptr<httplib::SSLClient> GameClient(const HttpsListener& listener)
{
    const Certificate& pass = HttpsListener::ClientPass();
    auto client =
        std::make_unique<httplib::SSLClient>("127.0.0.1", Testing::PortOf(listener.Url()), pass.Handle(), pass.Key());
    client->enable_server_certificate_verification(false);
    return client;
}

TEST(HttpsListener, AnswersARequestBesideManyIdleConnections)
{
    const HttpsListener listener([](const Request& request) { return Response{200, request.Path}; });
    // These connections send nothing and stay open until the test ends. Being declared after the
    // listener, they are closed before it is destroyed.
    std::list<Testing::RawConnection> idle;
    for (int i = 0; i < 32; ++i)
        idle.emplace_back(Testing::PortOf(listener.Url()));

    const auto client = GameClient(listener);
    client->set_read_timeout(10s);
    const auto start = std::chrono::steady_clock::now();
    const auto answer = client->Post("/op/C_GS_LOGIN", "", "application/octet-stream");

    // Well under the 2 s that a connection may take for its handshake, and so keep the thread that serves it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "/op/C_GS_LOGIN");
}

TEST(HttpsListener, ServesAConnectionOnItsOwnThreadWhereTheSystemGivesNoOther)
{
    // RLIMIT_NPROC does not bind root, and a hard limit once lowered cannot be raised again
    // without privilege, so this part runs unprivileged and apart from the other tests.
    Testing::RunUnprivileged({}, [] {
        std::optional<HttpsListener> listener(std::in_place, [](const Request& request) {
            return Response{200, request.Path};
        });
        const rlimit none{};
        // The listener is built before the limit falls, as it could start no thread of its own
        // afterwards.
        ASSERT_EQ(setrlimit(RLIMIT_NPROC, &none), 0);

        const auto client = GameClient(*listener);
        // The client does not keep connections alive unless told to, so the second request comes
        // on a new connection. It is answered only if the thread that served the first one has
        // gone back to accepting.
        for (const char* path : {"/op/C_GS_LOGIN", "/op/C_GS_SET_PET"})
        {
            const auto answer = client->Post(path, "", "application/octet-stream");
            ASSERT_TRUE(answer) << httplib::to_string(answer.error());
            EXPECT_EQ(answer->body, path);
        }
        listener.reset();
    });
}

TEST(HttpsListener, KeepsAConnectionForTheNextRequestYetStopsAtOnceWhileItIsIdle)
{
    // Each connection is served on a thread of its own, so the same thread means the same connection.
    std::mutex mutex;
    std::vector<std::thread::id> servedBy;
    std::optional<HttpsListener> listener(std::in_place, [&](const Request&) {
        const std::lock_guard lock(mutex);
        servedBy.push_back(std::this_thread::get_id());
        return Response{200};
    });
    const auto client = GameClient(*listener);
    // Without this the client would close the connection after each answer, and the three requests
    // could be served by different threads.
    client->set_keep_alive(true);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(client->Post("/op/C_GS_LOGIN", "", "application/octet-stream"));

    const auto start = std::chrono::steady_clock::now();
    listener.reset();

    // Well under the seconds for which the kept connection would otherwise wait for another request.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    ASSERT_EQ(servedBy.size(), 3);
    EXPECT_EQ(servedBy[1], servedBy[0]);
    EXPECT_EQ(servedBy[2], servedBy[0]);
}

TEST(HttpsListener, AnswersARequestThatIsBeingHandledWhenItStops)
{
    using Testing::Parse;
    const Testing::TemporaryFolder folder;
    std::optional<Service> service(std::in_place, Testing::SmallServerOptions(folder.Path()));
    std::string cookie;
    const auto login = [&] {
        pb::SERVER_RESULT assigned;
        EXPECT_TRUE(assigned.ParseFromString(
            service->Handle({"", "/op/C_BS_SERVER", "", Parse<pb::SERVER>("JsCode: 'device'").SerializeAsString()})
                .Body));
        cookie = assigned.cookie();
        pb::LOGIN_RESULT result;
        EXPECT_TRUE(result.ParseFromString(
            service
                ->Handle({"", "/op/C_GS_LOGIN", cookie,
                          Parse<pb::LOGIN>("OpenId: '" + assigned.openid() + "'").SerializeAsString()})
                .Body));
        return result.role();
    };
    login();

    // The first latch tells the test that the draw has been made, and the second holds its answer
    // back until stopping has begun.
    std::latch handled(1), stopping(1);
    std::optional<HttpsListener> listener(std::in_place, [&](const Request& request) {
        // The service does its work before the wait, so the drawn pet is already the player's when
        // the listener is told to stop, and only the answer is outstanding.
        const Response response = service->Handle(request);
        if (request.Path == "/op/C_GS_NORMAL_GACHA")
        {
            handled.count_down();
            stopping.wait();
        }
        return response;
    });
    std::optional<httplib::Result> answer;
    std::thread player([&] {
        const auto client = GameClient(*listener);
        answer.emplace(client->Post("/op/C_GS_NORMAL_GACHA", {{"Cookie", cookie}},
                                    Parse<pb::NORMAL_GACHA>("Count: 1 IsFree: 1").SerializeAsString(),
                                    "application/octet-stream"));
    });
    handled.wait();

    // Stopping ends every connection at once but those being answered. This one is accepted after the one being
    // served, and before the request that follows it; its request is begun, and has seconds more to come, so once it
    // has been ended, stopping has begun.
    Testing::TlsPeer begun(Testing::PortOf(listener->Url()), &HttpsListener::ClientPass());
    begun.Send("POST /op/C_GS_LOGIN HTTP/1.1\r\n");
    const auto another = GameClient(*listener);
    EXPECT_TRUE(another->Post("/op/C_GS_LOGIN", "", "application/octet-stream"));
    // Destroying the listener waits for the draw's answer, which waits for the latch released
    // below. Done on this thread, it would never return.
    std::thread stopper([&] { listener.reset(); });
    std::ignore = begun.Receive();
    stopping.count_down();
    stopper.join();
    player.join();

    ASSERT_TRUE(*answer) << httplib::to_string(answer->error());
    pb::NORMAL_GACHA_RESULT drawn;
    ASSERT_TRUE((*answer)->status == 200 && drawn.ParseFromString((*answer)->body) && drawn.getpetlist_size() == 1)
        << drawn.ShortDebugString();
    // The old service is destroyed before the new one opens the same folder, so the login below
    // shows what was stored and not what was held in memory.
    service.emplace(Testing::SmallServerOptions(folder.Path()));
    EXPECT_THAT(Testing::Describe(login().pets()),
                testing::HasSubstr("{" + drawn.getpetlist(0).ShortDebugString() + "}"));
}
}
}

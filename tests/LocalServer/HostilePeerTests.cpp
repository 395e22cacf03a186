/*
 * Sends an HTTPS listener malformed, oversized, mutated and very slow requests and checks that it
 * survives them all. Small builders make the raw bytes, a peer sends them over TLS, and the tests
 * compare the start of the answer with the number of requests that reached the handler. After an
 * attempt, an ordinary client makes a normal request, because a listener that merely refused well
 * might still have stopped serving. A separate test runs a whole test server and shows that peers
 * without the game's certificate get no answer and leave the stored data alone.
 */
#include "Engine/Core/Files.h"
#include "LocalServer/HttpsListener.h"
#include "Support/Messages.h"
#include "Support/Mutator.h"
#include "Support/RawPeer.h"
#include "Support/TemporaryFolder.h"
#include "Support/TestServer.h"
#include "pb/clientmsgtype.pb.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <zlib.h>

#include <array>
#include <atomic>
#include <fmt/format.h>
#include <optional>
#include <thread>

namespace LocalServer
{
namespace
{
using namespace std::chrono_literals;
using Testing::RawConnection;
using testing::StartsWith;
using Testing::TlsPeer;

// 1,048,576 bytes. The cases go one byte past this and expect a refusal, so it has to agree with
// the cap that the listener applies.
constexpr size_t MAX_BODY_BYTES = 1 << 20;

/// A request as the game sends it, with whatever headers are given before its own, and a length that may lie.
std::string Send(std::string_view method, std::string_view headers, std::string_view body,
                 std::optional<std::string> length = {})
{
    // Extra headers must bring their own line ends, as they are pasted in front of Accept. A
    // Content-Type among them therefore comes before the usual one, as in the multipart case.
    // Without a given length, the true body size is declared.
    return fmt::format("{} /op/C_GS_LOGIN HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Accept: */*\r\nCookie: session=1\r\n"
                       "Content-Type: application/octet-stream\r\nContent-Length: {}\r\n\r\n{}",
                       method, headers, length.value_or(std::to_string(body.size())), body);
}

std::string Post(std::string_view headers, std::string_view body, std::optional<std::string> length = {})
{
    return Send("POST", headers, body, std::move(length));
}

// Begins with a space because the method is put in front of it, and ends with the blank line, so
// chunks can follow directly. It declares no Content-Length.
constexpr std::string_view CHUNKED =
    " /op/C_GS_LOGIN HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";

// Sizes are written in hex and the last chunk takes what is left: "body" in chunks of 3 becomes 3,
// "bod", 1, "y", then the closing 0. The chunk size must be above zero, or the loop would not
// advance.
std::string Chunked(std::string_view body, size_t chunk, std::string_view method = "POST")
{
    std::string framed = std::string(method) + std::string(CHUNKED);
    for (size_t at = 0; at < body.size(); at += chunk)
        framed += fmt::format("{:x}\r\n{}\r\n", std::min(chunk, body.size() - at), body.substr(at, chunk));
    return framed + "0\r\n\r\n";
}

std::string Repeated(std::string_view part, size_t times)
{
    std::string repeated;
    repeated.reserve(part.size() * times);
    for (size_t i = 0; i < times; ++i)
        repeated += part;
    return repeated;
}

std::string Gzipped(const std::string& bytes)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY), Z_OK);
    // The bound is large enough for the whole result, so a single deflate call with Z_FINISH must
    // reach the end of the stream; the string is then cut to the bytes really written.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// For 3 parts this gives "bytes=0-0,1-1,2-2". The remainder by 4 keeps each part inside the four
// bytes of "body", so it is their number that is excessive, not their positions.
std::string Ranges(int parts)
{
    std::string ranges = "Range: bytes=0-0";
    for (int part = 1; part < parts; ++part)
        ranges += fmt::format(",{}-{}", part % 4, part % 4);
    return ranges + "\r\n";
}

/// A listener whose handler echoes the body, and counts what it handles.
class HostilePeer : public testing::Test
{
protected:
    /// As the game's own client does, on a connection of its own.
    void ExpectTheGameServed(std::string_view after)
    {
        const Certificate& pass = HttpsListener::ClientPass();
        httplib::SSLClient client("127.0.0.1", Port, pass.Handle(), pass.Key());
        client.enable_server_certificate_verification(false);
        // Remembered before the request, since earlier cases may have raised the count. The check
        // for exactly one more needs no other request to be under way.
        const int handled = Handled;
        const auto answer = client.Post("/op/C_GS_LOGIN", "body", "application/octet-stream");
        // An assertion, because the lines below read an answer that a failed request does not
        // have. It leaves this method only, so the caller's loop carries on.
        ASSERT_TRUE(answer) << httplib::to_string(answer.error()) << " after " << after;
        EXPECT_EQ(answer->status, 200) << after;
        EXPECT_EQ(answer->body, "body") << after;
        EXPECT_EQ(Handled, handled + 1) << after;
    }

    // Declared before Listener, so it is destroyed after it and the handler cannot count into a
    // dead member. It is atomic because the handler need not run on the test's thread.
    std::atomic<int> Handled = 0;
    HttpsListener Listener{[this](const Request& request) {
        ++Handled;
        return Response{200, request.Body};
    }};
    // Read from the listener's address, so it has to be declared after Listener.
    const int Port = Testing::PortOf(Listener.Url());
};

/// Whatever a peer sends, the listener lives on and serves the next client; no request it cannot read is handled, and
/// no answer is larger than its body.
TEST_F(HostilePeer, NoRequestEndsTheListener)
{
    const std::string hugeBody(MAX_BODY_BYTES + 1, 'x');
    // The sizes sit on either side of the limits: 10,000 headers of 8 bytes are 80,000 bytes and
    // pass, 250,000 are 2,000,000 and do not. The gzip bodies are small when sent but unpack to 16
    // MiB, so the cap has to count unpacked bytes. PUT and DELETE get 405 even with such bodies,
    // which shows that the method decides before the size does. Bytes left over after a complete
    // request must not reach the handler as a second one.
    const struct
    {
        const char* Kind;
        std::string Sent;
        int Handled;
        const char* Answer;  ///< How what comes back starts; any refusal where there is none.
    } cases[] = {
        {"a request of the game's", Post("", "body"), 1, "HTTP/1.1 200"},
        {"no method", "HELLO\r\n\r\n", 0, "HTTP/1.1 400"},
        {"an unknown method", "FOO /op/x HTTP/1.1\r\n\r\n", 0, "HTTP/1.1 400"},
        {"a 9000-byte path", "POST /" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n", 0, "HTTP/1.1 414"},
        {"a 9000-byte header", Post("X-Long: " + std::string(9000, 'a') + "\r\n", "body"), 0, "HTTP/1.1 400"},
        {"a Range that does not parse", Post("Range: x\r\n", "body"), 0, "HTTP/1.1 416"},
        {"a Range with a space", Post("Range: bytes= 0-1\r\n", "body"), 0, "HTTP/1.1 416"},
        {"a Range of the first bytes", Post("Range: bytes=0-1\r\n", "body"), 0, "HTTP/1.1 416"},
        {"a Range of 2000 parts", Post(Ranges(2000), "body"), 0, "HTTP/1.1 416"},
        {"half a request line", "POST /op/C_G", 0, "HTTP/1.1 400"},
        {"no end of the headers", "POST /op/C_GS_LOGIN HTTP/1.1\r\nHost: 127.0.0.1\r\n", 0, nullptr},
        {"ten thousand headers", Post(Repeated("X-A: 1\r\n", 10'000), "body"), 1, "HTTP/1.1 200"},
        {"headers past the cap", Post(Repeated("X-A: 1\r\n", 250'000), "body"), 0, nullptr},
        {"a body whose tail is read as a request", Post("", "body") + "XYZ\r\n\r\n", 1, "HTTP/1.1 200"},
        {"a length shorter than the body", Post("", "body\r\n\r\n", "4"), 1, "HTTP/1.1 200"},
        {"a length longer than the body", Post("", "body", "9"), 0, "HTTP/1.1 400"},
        {"a negative length", Post("", "body", "-1"), 0, "HTTP/1.1 413"},
        {"a length past the cap", Post("", "body", std::to_string(MAX_BODY_BYTES + 1)), 0, "HTTP/1.1 413"},
        {"chunks past the cap", Chunked(hugeBody, 1 << 14), 0, nullptr},
        {"a chunk past the cap", Chunked(hugeBody, hugeBody.size()), 0, nullptr},
        {"a chunk size that does not parse", "POST" + std::string(CHUNKED) + "zz\r\nbody\r\n0\r\n\r\n", 0,
         "HTTP/1.1 400"},
        {"chunks cut short", "POST" + std::string(CHUNKED) + "4\r\nbody\r\n4\r\nbo", 0, "HTTP/1.1 400"},
        {"gzip past the cap", Post("Content-Encoding: gzip\r\n", Gzipped(std::string(16 << 20, 'x'))), 0,
         "HTTP/1.1 413"},
        {"gzip that is not", Post("Content-Encoding: gzip\r\n", "body"), 0, "HTTP/1.1 400"},
        {"a GET", "GET /op/C_GS_LOGIN HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 0, "HTTP/1.1 405"},
        {"a PUT of chunks past the cap", Chunked(hugeBody, 1 << 14, "PUT"), 0, "HTTP/1.1 405"},
        {"a DELETE of gzip past the cap",
         Send("DELETE", "Content-Encoding: gzip\r\n", Gzipped(std::string(16 << 20, 'x'))), 0, "HTTP/1.1 405"},
        {"a form in parts", Post("Content-Type: multipart/form-data; boundary=b\r\n", "--b\r\n\r\nbody\r\n--b--\r\n"),
         0, "HTTP/1.1 415"},
        {"Expect: 100-continue", Post("Expect: 100-continue\r\n", "body"), 1,
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200"},
    };
    const Certificate& pass = HttpsListener::ClientPass();
    for (const auto& c : cases)
    {
        const int handled = Handled;
        // A new connection for each case, so that leftovers of one request cannot colour the
        // answer to the next.
        TlsPeer peer(Port, &pass);
        peer.Send(c.Sent);
        const std::string answer = peer.Finish();
        EXPECT_EQ(Handled - handled, c.Handled) << c.Kind;
        if (c.Answer)
            EXPECT_THAT(answer, StartsWith(c.Answer)) << c.Kind;
        else
            EXPECT_THAT(answer, testing::Not(StartsWith("HTTP/1.1 2"))) << c.Kind;
        // Keeps a refusal from echoing back a 9000-byte path or header, or from multiplying the
        // body by the number of ranges.
        EXPECT_LT(answer.size(), 1000) << c.Kind;
        ExpectTheGameServed(c.Kind);
    }

    // Bytes that are not TLS at all get no answer in HTTP.
    const RawConnection plain(Port);
    // The request itself is one that succeeds over TLS, so the lack of TLS is what denies it an
    // answer.
    plain.Send(Post("", "body"));
    EXPECT_THAT(plain.Finish(), testing::Not(testing::HasSubstr("HTTP")));
    ExpectTheGameServed("plain HTTP");
}

/// Requests of the game, cut, damaged, and spliced one into another.
TEST_F(HostilePeer, NoMutationOfARequestEndsTheListener)
{
    using Testing::Chance;
    // One request declares its length and the other comes in 3-byte chunks, so that the damage
    // reaches both ways of reading a body.
    const std::array requests = {
        Post("", Testing::Parse<pb::LOGIN>("OpenId: 'device'").SerializeAsString()),
        Chunked(Testing::Parse<pb::NORMAL_GACHA>("Count: 1 IsFree: 1").SerializeAsString(), 3),
    };
    std::vector<std::string> mutations;
    for (const std::string& request : requests)
        std::ranges::move(Testing::Mutations(request, 100), std::back_inserter(mutations));
    for (int i = 0; i < 100; ++i)
    {
        const std::string& front = Testing::AnyOf(requests);
        const std::string& back = Testing::AnyOf(requests);
        const auto cut = [](const std::string& request) { return Chance().Range(0, static_cast<int>(request.size())); };
        // Both halves are cut independently, and may come from the same request, so a splice can
        // repeat, drop or mix parts of the framing. A cut equal to the size would still be valid
        // for substr, which then yields an empty string.
        mutations.push_back(front.substr(0, cut(front)) + back.substr(cut(back)));
    }

    const Certificate& pass = HttpsListener::ClientPass();
    for (const std::string& mutated : mutations)
    {
        TlsPeer peer(Port, &pass);
        peer.Send(mutated);
        // The answer is dropped because a mutated request may still be valid, so neither a status
        // nor a count can be expected. What counts is that the game is served afterwards.
        std::ignore = peer.Finish(TlsPeer::Ending::TlsAndTcp);
    }
    ExpectTheGameServed("the mutations");
}

/// Only the game's own client gets in: any other peer is refused during the handshake, before its request is read, and
/// changes nothing stored.
TEST(LocalServer, LetsInOnlyTheGamesOwnClient)
{
    const Testing::TemporaryFolder folder;
    Testing::TestServer server(Testing::SmallServerOptions(folder.Path()));
    const std::string request = Testing::Parse<pb::SERVER>("JsCode: 'device'").SerializeAsString();
    // Read once the server is running, so that whatever its start wrote is part of the comparison
    // and a later difference must come from the peers.
    const std::string players = Engine::ReadFile(folder.Path() / "players.db");

    // A client certificate made in the same way but not the game's own, so having some certificate
    // is not enough to get in.
    const Certificate stranger = Certificate::ForClient();
    const struct
    {
        const char* Kind;
        const Certificate* Shown;
    } cases[] = {{"no certificate", nullptr}, {"a certificate of its own", &stranger}};
    for (const auto& c : cases)
    {
        TlsPeer peer(Testing::PortOf(server.Url()), c.Shown);
        peer.Send(fmt::format("POST /op/C_BS_SERVER HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}",
                              request.size(), request));
        // Not even an HTTP error may come back, since the peer is turned away before HTTP begins.
        EXPECT_EQ(peer.Finish(), "") << c.Kind;
    }
    EXPECT_THAT(server.Received("SERVER"), testing::IsEmpty());
    EXPECT_EQ(Engine::ReadFile(folder.Path() / "players.db"), players);

    // The same request bytes now succeed with the game's certificate, which shows that the
    // refusals above were due to the certificate and not to the request. Exactly one SERVER
    // message is then on record.
    const Certificate& pass = HttpsListener::ClientPass();
    httplib::SSLClient game("127.0.0.1", Testing::PortOf(server.Url()), pass.Handle(), pass.Key());
    game.enable_server_certificate_verification(false);
    const auto answer = game.Post("/op/C_BS_SERVER", request, "application/octet-stream");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    pb::SERVER_RESULT assigned;
    EXPECT_TRUE(assigned.ParseFromString(answer->body) && !assigned.cookie().empty()) << assigned.ShortDebugString();
    EXPECT_THAT(server.Received("SERVER"), testing::SizeIs(1));
}

/// A peer that drips its handshake or its request is ended within their limits in all, however often a byte comes.
TEST_F(HostilePeer, EndsAHandshakeOrARequestThatTakesTooLongInAll)
{
    constexpr auto DRIP = 20ms;
    const std::string hello = Testing::ClientHello();
    const std::string request = Post("X-Padding: " + std::string(400, 'p') + "\r\n", "body");
    // At 20 ms a byte, 4 s takes more than 200 bytes and 8 s more than 400, which the padding
    // alone nearly fills. Anything shorter might be sent whole before a limit struck. Both checks
    // come before the threads start, because returning with a joinable std::thread would end the
    // process.
    ASSERT_GT(hello.size() * DRIP, 4s);
    ASSERT_GT(request.size() * DRIP, 8s);

    // Plain integers are enough: one thread writes each, and the test reads them after joining
    // both.
    size_t helloSent = 0, requestSent = 0;
    std::thread handshake([&] {
        const RawConnection connection(Port);
        // Stops when the bytes run out or when a send fails because the connection was ended. A
        // byte is counted after it was sent, so a total short of the full size means the listener
        // cut in.
        while (helloSent < hello.size() && connection.Send(hello.substr(helloSent, 1)))
        {
            ++helloSent;
            std::this_thread::sleep_for(DRIP);
        }
    });
    // Drips the request alone, leaving the handshake to TlsPeer, so this thread meets the
    // request's limit while the other meets the handshake's.
    std::thread requestDrip([&] {
        TlsPeer peer(Port, &HttpsListener::ClientPass());
        while (requestSent < request.size() && peer.Send(request.substr(requestSent, 1)))
        {
            ++requestSent;
            std::this_thread::sleep_for(DRIP);
        }
    });
    handshake.join();
    requestDrip.join();

    EXPECT_LT(helloSent, hello.size());
    EXPECT_LT(requestSent, request.size());
    // A request that was cut off partway must not have reached the handler.
    EXPECT_EQ(Handled, 0);
    ExpectTheGameServed("drips");
}
}
}

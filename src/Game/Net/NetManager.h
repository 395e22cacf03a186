#pragma once

#include "Game/Net/FailurePolicy.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine
{
struct HttpTransfer;
}

namespace Game
{
/// The transport: posts a body, retries a failed transfer, and logs in again when the cookie has expired. The wait
/// screen is up while any request is in flight.
///
/// A callback runs on success only, and may be empty. An empty cookie sends no header. Requests go only to https
/// addresses, and an attempt that runs too long or is answered at too great a length fails like a lost connection.
class NetManager
{
public:
    using OnBody = std::function<void(const std::string& body)>;
    /// `object` is null unless the answer is a JSON object. Its keys keep their order, which a signature may cover.
    using OnJson = std::function<void(int64_t status, const nlohmann::ordered_json* object)>;

    static constexpr int MAX_RETRY_COUNT = 3;
    static constexpr std::array<int, MAX_RETRY_COUNT> RETRY_WAITS = {2, 4, 8};  ///< Seconds of game time.
    static constexpr std::chrono::seconds ATTEMPT_LIMIT{30};                    ///< From its start, in real time.
    static constexpr size_t MAX_ANSWER_BYTES = 64 << 20;

    static NetManager& Instance();

    /// The number of requests in flight.
    int NetCount() const { return _netCount; }

    /// Hands over the answer's body, which serves as bytes and as UTF-8 text alike.
    void SendPost(std::string url, std::string data, std::string cookie, OnBody callback, FailurePolicy policy = {});
    void SendPostJson(std::string url, std::string data, std::string cookie, OnJson callback,
                      FailurePolicy policy = {});

private:
    struct Request;

    NetManager() = default;

    void SendPost(Request request);
    void OnDone(const Request& request, const Engine::HttpTransfer& transfer);
    void OnFailed(Request request, int status);
    void SetNetCount(int count);

    int _netCount = 0;
};
}

#pragma once

#include "Game/Net/FailurePolicy.h"
#include "Game/Save/SaveClient.h"
#include "Game/Save/SaveRole.h"

#include <functional>
#include <memory>
#include <string>

namespace pb
{
class LOGIN;
class SERVER;
}

namespace Game
{
/// The way to the servers: routes requests, runs the login chain, and owns the connection state and the player record.
class SaveManager
{
public:
    /// Receives the answer, or null when none could be read.
    template <typename Result>
    using OnResult = std::function<void(const Result*)>;

    static SaveManager& Instance();

    SaveClient& Client() { return _client; }
    SaveRole& Role() { return _role; }
    /// True from the first successful login on.
    bool IsOnline() const { return _online; }

    /// Logs in through the balance server and the game server. Calls back on success only. Whoever passes `onFailed`
    /// hears of every other ending, and tells the player when the servers cannot be reached.
    void Login(std::function<void()> callback, std::function<void()> onFailed = nullptr);
    /// The login by account name. It has no transport, so nothing is sent and nobody is called back.
    void FakerLogin(const std::string& user, const std::string& password, SaveRole::OnDone callback);

    /// Sends a request to the balance server.
    template <typename Result>
    static void Send(const google::protobuf::Message& data, OnResult<Result> callback, FailurePolicy policy = {})
    {
        ProcessSend(BS_URL() + "/op/C_BS_", data, "", Expect(std::move(callback)), std::move(policy));
    }

    /// Sends a request to the game server: `SendGameServer<pb::SET_PET_RESULT>(request, callback)`. When the transport
    /// gives up, BATTLE_END, BUY_GOLD and GET_SIGNATURE are called back with null and show the toast; no other is.
    template <typename Result>
    static void SendGameServer(const google::protobuf::Message& data, OnResult<Result> callback,
                               FailurePolicy policy = {})
    {
        const SaveClient& client = Instance()._client;
        ProcessSend(client.ServerAddr + "/op/C_GS_", data, client.Cookie, Expect(std::move(callback)),
                    std::move(policy));
    }

    /// Sends nothing: no server takes account logins.
    template <typename Result>
    static void SendFaker(const google::protobuf::Message&, OnResult<Result>)
    {
    }

private:
    /// The kind of answer that a request expects, and who is to have it.
    struct Receiver
    {
        const google::protobuf::Message* prototype;
        OnResult<google::protobuf::Message> callback;
    };

    template <typename Result>
    static Receiver Expect(OnResult<Result> callback)
    {
        return {&Result::default_instance(), [callback = std::move(callback)](const google::protobuf::Message* result) {
                    if (callback)
                        callback(static_cast<const Result*>(result));
                }};
    }

    /// The balance server's address: the setting "serverUrl".
    static std::string BS_URL();
    /// The route is the request's message name, appended to `url`.
    static void ProcessSend(const std::string& url, const google::protobuf::Message& data, const std::string& cookie,
                            Receiver receiver, FailurePolicy policy);

    SaveManager() = default;

    void GetServer(const pb::SERVER& data, std::function<void()> onSuccess, std::function<void()> onFailed);
    void Login(const pb::LOGIN& data, std::function<void()> onSuccess, std::function<void()> onFailed);
    void StoreSupportSettings() const;
    void StartPurchases() const;

    SaveClient _client;
    SaveRole _role;
    bool _online = false;
};

/// The player's record.
[[nodiscard]] inline SaveRole& Role()
{
    return SaveManager::Instance().Role();
}
}

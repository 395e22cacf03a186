#pragma once

#include "Game/Save/SaveTypes.h"

#include <functional>
#include <string>

namespace pb
{
class FAKE_LOGIN_RESULT;
class SERVER_RESULT;
}

namespace Game
{
/// What the client knows about its connection, reached as `SaveManager::Instance().Client()`.
class SaveClient
{
public:
    std::string Cookie;
    std::string ServerAddr;  ///< The game server, scheme included.
    std::string UpdateServerAddr;
    std::string OpenId;
    std::string AppStoreAddr;

    std::string IDNum;
    bool IsAdult = false;
    bool Is16_18 = false;
    bool IsUnder8 = false;

    void Sync(const pb::SERVER_RESULT& data);
    void Sync(const pb::FAKE_LOGIN_RESULT& data);

    /// The estimate of the server's clock. Every timer that is compared with a server timestamp runs on it.
    ServerDateTime ServerTime() const;
    void SyncTime(const google::protobuf::Timestamp& timestamp);
    /// Asks the server for its time, and fetches the mailbox when the answer announces mail.
    void SyncTime(std::function<void(bool success)> callback);

    /// Stores an identity number, and derives the age flags when it holds a birth date.
    void SyncIDNum(const std::string& num, bool showTips);

private:
    ServerDateTime::duration _timeOffset{};
};
}

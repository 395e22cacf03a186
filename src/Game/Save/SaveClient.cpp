#include "Game/Save/SaveClient.h"

#include "Engine/Storage/SettingsStore.h"
#include "Game/Save/Operation.h"

namespace Game
{
namespace
{
using namespace std::chrono;

/// The reading of the device's wall clock, in its own time zone.
ServerDateTime LocalNow()
{
    return ServerDateTime(DateTime::Now().Wall().time_since_epoch());
}

/// An identity number holds it as YYYYMMDD from its seventh character on.
std::optional<year_month_day> BirthDate(const std::string& number)
{
    if (number.size() < 14 || number.find_first_not_of("0123456789", 6) < 14)
        return std::nullopt;
    const int digits = std::stoi(number.substr(6, 8));
    const year_month_day date = year(digits / 10000) / (digits / 100 % 100) / (digits % 100);
    return date.ok() ? std::optional(date) : std::nullopt;
}

/// 29 February falls on the 28th in a year without one.
sys_days Birthday(year_month_day birth, int age)
{
    const year_month_day date = birth + years(age);
    return date.ok() ? sys_days(date) : sys_days(date.year() / date.month() / last);
}
}

void SaveClient::Sync(const pb::SERVER_RESULT& data)
{
    Cookie = data.cookie();
    ServerAddr = data.serveraddr();
    UpdateServerAddr = data.updateserveraddr();
    OpenId = data.openid();
    AppStoreAddr = data.appstoreaddr();

    SettingsStore::SetString("AIHELP_SERVER_IP", ServerAddr);
    SettingsStore::Save();
}

void SaveClient::Sync(const pb::FAKE_LOGIN_RESULT& data)
{
    Cookie = data.cookie();
    ServerAddr = data.serveraddr();
    if (data.has_servertime())
        SyncTime(data.servertime());
}

ServerDateTime SaveClient::ServerTime() const
{
    return LocalNow() + _timeOffset;
}

void SaveClient::SyncTime(const google::protobuf::Timestamp& timestamp)
{
    _timeOffset = ToDateTime(timestamp) - LocalNow();
}

void SaveClient::SyncTime(std::function<void(bool success)> callback)
{
    const auto onSuccess = [this, callback](const pb::SYNC_TIME_AND_MSG_CODE_RESULT& result) {
        if (result.has_servertime())
            SyncTime(result.servertime());
        for (const int code : result.msgcodelist())
            if (code == pb::UPDATE_MAIL)
                SaveManager::Instance().Role().GetMailList();
        Notify(callback, true);
    };
    SendQuietly(pb::SYNC_TIME_AND_MSG_CODE(), onSuccess, Notifying(callback, false));
}

void SaveClient::SyncIDNum(const std::string& num, bool showTips)
{
    IDNum = num;
    const auto birth = BirthDate(num);
    if (!birth)
        return;

    const ServerDateTime now = LocalNow();
    IsUnder8 = Birthday(*birth, 8) > now;
    Is16_18 = Birthday(*birth, 16) < now && Birthday(*birth, 18) > now;
    IsAdult = Birthday(*birth, 18) < now;
    if (showTips)
        ShowTips(IsAdult ? "IDCARD_VERIFY_SUCCESS" : "IDCARD_UNDER_18");
}
}

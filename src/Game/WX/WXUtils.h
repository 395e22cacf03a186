#pragma once

#include <functional>
#include <string>

namespace WXHelper
{
/// The game's calls into the mini-game platform. This is their Android form, in which most of them do nothing.
class WXUtils
{
public:
    struct BattleReportEvent
    {
        int level = 0;
        float time = 0;
    };

    struct LevelReportEvent
    {
        int level = 0;
    };

    /// Calls back at once with 0.
    static void Init(const std::function<void(int)>& callback);

    /// Calls back at once with the device's identifier as the login code, so one device keeps one account.
    static void Login(const std::function<void(const std::string& code)>& callback);

    /// Calls back at once with false.
    static void CheckSession(const std::function<void(bool)>& callback);

    [[nodiscard]] static std::string GetWebGLDevicePlatform() { return ""; }

    /// Never calls back.
    static void OpenConversation(const std::string& productId, const std::string& title, const std::string& path,
                                 const std::string& imgPath, const std::function<void(bool)>& callback);

    /// Never calls back.
    static void Billing(const std::string& /*sign*/, const std::string& /*signData*/, const std::string& /*signature*/,
                        const std::function<void(bool)>& /*callback*/)
    {
    }

    static void VibrateShort() {}
    static void SetKeepScreenOn() {}
    static void ReportGameStart() {}
    static void ReportBattle(int /*level*/, bool /*success*/) {}
    static void ReportHome(int /*level*/, int /*type*/) {}
};
}

namespace Game
{
using WXHelper::WXUtils;
}

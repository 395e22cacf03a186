/*
 * Answers configuration, language and country queries by asking a Java utility object, in place of
 * the base class's fixed defaults. The object is fetched during construction and shared by all
 * calls. Nothing is cached, so each query crosses into Java and reflects its current answer.
 */
#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/Android/AndroidUtils.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Helper/PlatformHelper.h"

namespace Velkor::PlatformServices::Internal
{
class PlatformHelperAndroid final : public PlatformHelper
{
public:
    struct NativeInfo
    {
        struct Class
        {
            static constexpr auto NAME = "com.tollmere.framework.utils.NativeUtils";
        };

        struct Methods
        {
            /* Unlike the billing handler's methods, these start with a capital letter. Java names
               are case-sensitive, so the spelling must stay as it is. */
            static constexpr auto GET_GAME_CONFIG = "GetGameConfig";
            static constexpr auto GET_DEVICE_LANGUAGE = "GetDeviceLanguage";
            static constexpr auto GET_LANGUAGE_CODE = "GetLanguageCode";
            static constexpr auto GET_COUNTRY_CODE = "GetCountryCode";
            static constexpr auto NOTIFY_GAME_MSG = "NotifyGameMsg";
        };
    };
    using Methods = NativeInfo::Methods;

    std::string GetGameConfig(const std::string& key) override
    {
        return Plugin.Call<std::string>(Methods::GET_GAME_CONFIG, key);
    }
    std::string GetDeviceLanguage() override { return Plugin.Call<std::string>(Methods::GET_DEVICE_LANGUAGE); }
    std::string GetLanguageCode() override { return Plugin.Call<std::string>(Methods::GET_LANGUAGE_CODE); }
    std::string GetCountryCode() override { return Plugin.Call<std::string>(Methods::GET_COUNTRY_CODE); }
    void NotifyGameMsg(const std::string& cmd) override { Plugin.Call(Methods::NOTIFY_GAME_MSG, cmd); }

    /* Being `const`, the handle is set once, when the helper is constructed, and is not replaced
       later. */
    const NativeObject Plugin = AndroidUtils::GetInstance(NativeInfo::Class::NAME);
};
}

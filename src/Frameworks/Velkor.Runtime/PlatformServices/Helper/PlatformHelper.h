/*
 * Provides fallback answers for platforms without a native helper: English as the language, empty
 * texts otherwise, and messages that are ignored.
 */
#pragma once

#include <string>

namespace Velkor::PlatformServices
{
/// The game's configuration and the device's language.
class PlatformHelper
{
public:
    virtual ~PlatformHelper() = default;

    virtual std::string GetGameConfig(const std::string& /*key*/) { return ""; }
    virtual std::string GetDeviceLanguage() { return "en"; }
    virtual std::string GetLanguageCode() { return ""; }
    virtual std::string GetCountryCode() { return ""; }
    virtual void NotifyGameMsg(const std::string& /*cmd*/) {}
};
}

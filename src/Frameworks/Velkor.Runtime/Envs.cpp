#include "Frameworks/Velkor.Runtime/Envs.h"

#include "Engine/Core/Application.h"
#include "Engine/Storage/SettingsStore.h"
#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Frameworks/Velkor/Utils/ApplicationUtils.h"

namespace Velkor
{
namespace
{
constexpr auto NOTIFICATION_KEY = "!SETTINGS_NOTIFICATION";
}

int Envs::BundleVersion()
{
    return _bundleVersion ? *_bundleVersion : Utils::ApplicationUtils::GetVersionCode();
}

std::string Envs::BundleIdentifier()
{
    return Application::BundleId();
}

bool Envs::Notification()
{
    return SettingsStore::GetInt(NOTIFICATION_KEY) > 0;
}

void Envs::SetNotification(bool on)
{
    SettingsStore::SetInt(NOTIFICATION_KEY, on ? 1 : 0);
}

std::string Envs::Lan()
{
    return Platform::Lan();
}

std::string Envs::DeviceLan()
{
    return Platform::DeviceLan();
}
}

#pragma once

#include "LocalDevice/NativeClass.h"

#include <filesystem>

// The methods of each Java class that the device stands in for.
namespace LocalDevice
{
[[nodiscard]] Methods NativeUtils(const std::string& locale);
[[nodiscard]] Methods BillingHandler(const std::filesystem::path& ledger);
[[nodiscard]] Methods FsHandler();

[[nodiscard]] Methods UiHandler();
[[nodiscard]] Methods GameServiceHandler();
[[nodiscard]] Methods NotificationHandler();
[[nodiscard]] Methods WebViewHandler();
[[nodiscard]] Methods ApplicationLifecycle();
[[nodiscard]] Methods DeviceInfo(const std::string& identifier);
}

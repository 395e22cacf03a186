/*
 * Answers the platform's calls locally: Init, Login and CheckSession run the callback before they
 * return, so a caller must have its own state ready first.
 */
#include "Game/WX/WXUtils.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Signal.h"
#include "Engine/Native/NativeBridge.h"

namespace WXHelper
{
using namespace Engine;

void WXUtils::Init(const std::function<void(int)>& callback)
{
    Invoke(callback, 0);
}

void WXUtils::Login(const std::function<void(const std::string&)>& callback)
{
    Invoke(callback, NativeBridge::Device().UniqueIdentifier);
}

void WXUtils::CheckSession(const std::function<void(bool)>& callback)
{
    Invoke(callback, false);
}

void WXUtils::OpenConversation(const std::string& productId, const std::string& /*title*/, const std::string& /*path*/,
                               const std::string& /*imgPath*/, const std::function<void(bool)>& /*callback*/)
{
    // Only the product reaches the log; the other arguments are dropped.
    Log::Info("sessionFrom:{}", productId);
}
}

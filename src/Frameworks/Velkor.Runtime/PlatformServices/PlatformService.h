#pragma once

#include "Engine/Native/NativeBridge.h"
#include "Engine/Scene/Script.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor
{
class JsonObject;
}

namespace Velkor::PlatformServices
{
using TextCallback = std::function<void(const std::string&)>;

/// A component of the services object that takes named answers from the native side.
class PlatformService : public Script
{
protected:
    void OnAnswer(std::string method, TextCallback handler);
    void OnJsonAnswer(std::string method, std::function<void(const JsonObject&)> handler);
};
}

#include "Frameworks/Velkor.Runtime/PlatformServices/PlatformService.h"

#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"

namespace Velkor::PlatformServices
{
void PlatformService::OnAnswer(std::string method, TextCallback handler)
{
    NativeBridge::Listen(*this, std::move(method), std::move(handler));
}

void PlatformService::OnJsonAnswer(std::string method, std::function<void(const JsonObject&)> handler)
{
    OnAnswer(std::move(method),
             [handler = std::move(handler)](const std::string& text) { handler(JsonObject::Parse(text)); });
}
}

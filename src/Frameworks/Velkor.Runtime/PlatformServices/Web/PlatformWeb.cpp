#include "Frameworks/Velkor.Runtime/Platform.h"

#include <nlohmann/json.hpp>

namespace Velkor
{
using PlatformServices::WebService;

namespace
{
HttpRequest AsBrowser(HttpRequest request)
{
    request.Headers.Set("User-Agent", "Mozilla/5.0 (Windows NT 10.0; Win64; x64)");
    return request;
}

Platform::BytesHandler AsText(Platform::TextHandler handler)
{
    return [handler = std::move(handler)](int status, const NativeBytes& body) {
        Invoke(handler, status, std::string(body.begin(), body.end()));
    };
}
}

void Platform::WebGet(const std::string& uri, const std::string& headerJson, Progress progress, BytesHandler handler)
{
    Process(AsBrowser({uri}), headerJson, std::move(progress), std::move(handler));
}

void Platform::WebGetStr(const std::string& uri, const std::string& headerJson, Progress progress, TextHandler handler)
{
    WebGet(uri, headerJson, std::move(progress), AsText(std::move(handler)));
}

void Platform::WebPost(const std::string& uri, const std::string& headerJson, const std::string& body,
                       Progress progress, BytesHandler handler)
{
    Process(AsBrowser(WebService::FormPost(uri, body)), headerJson, std::move(progress), std::move(handler));
}

void Platform::WebPostStr(const std::string& uri, const std::string& headerJson, const std::string& body,
                          Progress progress, TextHandler handler)
{
    WebPost(uri, headerJson, body, std::move(progress), AsText(std::move(handler)));
}

void Platform::Process(HttpRequest request, const std::string& headerJson, Progress progress, BytesHandler handler)
{
    const auto headers = nlohmann::ordered_json::parse(headerJson, nullptr, false);
    if (headers.is_object())
        for (const auto& [name, value] : headers.items())
            request.Headers.Set(name, value.is_string() ? value.get<std::string>() : value.dump());

    const auto relay = [handler = std::move(handler)](const HttpRequest&, const HttpTransfer& response) {
        Invoke(handler, response.Status, NativeBytes(response.Body.begin(), response.Body.end()));
    };
    Instance()._web->Process(std::move(request), std::move(progress), relay);
}
}

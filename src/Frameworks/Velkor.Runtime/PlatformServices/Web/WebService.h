#pragma once

#include "Engine/Net/HttpTransfer.h"
#include "Engine/Scene/Script.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Web/CookieContainer.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor::PlatformServices
{
/// HTTP requests with cookies. It follows redirects itself, so that each hop sends and keeps its own host's cookies.
class WebService final : public Script
{
public:
    using Progress = std::function<void(float fraction)>;
    using Handler = std::function<void(const HttpRequest& lastRequest, const HttpTransfer& response)>;
    using Form = std::vector<std::pair<std::string, std::string>>;

    void Request(HttpRequest request, Progress progress, Handler handler);
    void Get(const std::string& uri, Progress progress, Handler handler);

    /// With nothing to send, these make a GET.
    void Post(const std::string& uri, const Form& formFields, Progress progress, Handler handler);
    void Post(const std::string& uri, const std::string& postData, Progress progress, Handler handler);

    /// The handler runs once, in a later frame, whether or not the transfer succeeded.
    void Process(HttpRequest request, Progress progress, Handler handler);

    /// `body` is already in the encoding of a form.
    [[nodiscard]] static HttpRequest FormPost(const std::string& uri, const std::string& body);

    Internal::CookieContainer Cookies;

private:
    struct Chain;

    void Send(Chain& chain);

    /// False once the chain has ended.
    bool Advance(Chain& chain);
};
}

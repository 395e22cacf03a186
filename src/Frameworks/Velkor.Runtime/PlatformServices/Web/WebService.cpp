#include "Frameworks/Velkor.Runtime/PlatformServices/Web/WebService.h"

#include "Engine/Net/HttpClient.h"

namespace Velkor::PlatformServices
{
namespace
{
/// The request that a response redirects to; none when it does not, or not to a web address.
std::optional<HttpRequest> Redirected(const HttpRequest& request, const HttpTransfer& response)
{
    const std::string location = response.Headers.Get("location");
    if ((response.Status != 301 && response.Status != 302) || location.empty())
        return std::nullopt;

    HttpRequest next = request;
    next.Url = Url::ResolveWeb(request.Url, location);
    next.Headers = {};
    for (const char* name : {"User-Agent", "Content-Type"})
        if (const std::string value = request.Headers.Get(name); !value.empty())
            next.Headers.Set(name, value);
    return next.Url.empty() ? std::nullopt : std::optional(next);
}
}

/// A request and the redirects that follow from it.
struct WebService::Chain
{
    HttpRequest Request;
    Progress OnProgress;
    Handler OnDone;
    int RedirectLimit = 0;
    int RedirectCount = 0;
    std::shared_ptr<const HttpTransfer> Transfer;
};

void WebService::Request(HttpRequest request, Progress progress, Handler handler)
{
    Process(std::move(request), std::move(progress), std::move(handler));
}

void WebService::Get(const std::string& uri, Progress progress, Handler handler)
{
    Request({uri}, std::move(progress), std::move(handler));
}

void WebService::Post(const std::string& uri, const Form& formFields, Progress progress, Handler handler)
{
    std::string body;
    for (const auto& [name, value] : formFields)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Url::Escape(name), Url::Escape(value));
    Request(body.empty() ? HttpRequest{uri} : FormPost(uri, body), std::move(progress), std::move(handler));
}

void WebService::Post(const std::string& uri, const std::string& postData, Progress progress, Handler handler)
{
    Request({uri, postData.empty() ? HttpMethod::Get : HttpMethod::Post, postData}, std::move(progress),
            std::move(handler));
}

HttpRequest WebService::FormPost(const std::string& uri, const std::string& body)
{
    HttpRequest request{uri, HttpMethod::Post, body};
    request.Headers.Set("Content-Type", "application/x-www-form-urlencoded");
    return request;
}

void WebService::Process(HttpRequest request, Progress progress, Handler handler)
{
    const int limit = std::exchange(request.RedirectLimit, 0);
    Chain chain{std::move(request), std::move(progress), std::move(handler), limit};
    Send(chain);
    StartRoutine([this, chain = std::move(chain)]() mutable { return Advance(chain); });
}

void WebService::Send(Chain& chain)
{
    HttpRequest& request = chain.Request;
    if (const Internal::Cookie* cookie = Cookies.Get(request.Url))
        request.Headers.Set("cookie", cookie->ToString());

    Log::Info("[WebService] [{}] {}. User-Agent: {}, Content-Type: {}", chain.RedirectCount,
              request.Url.substr(0, request.Url.find_first_of("?#")), request.Headers.Get("User-Agent"),
              request.Headers.Get("Content-Type"));
    chain.Transfer = HttpClient::Send(request);
}

bool WebService::Advance(Chain& chain)
{
    const HttpTransfer& response = *chain.Transfer;
    if (!response.IsDone)
    {
        Invoke(chain.OnProgress, response.Progress);
        return true;
    }

    for (const std::string& cookie : response.Headers.GetAll("set-cookie"))
        Cookies.Set(chain.Request.Url, cookie, false);

    std::optional<HttpRequest> next = Redirected(chain.Request, response);
    if (!next || ++chain.RedirectCount > chain.RedirectLimit)
    {
        Invoke(chain.OnDone, chain.Request, response);
        return false;
    }
    chain.Request = std::move(*next);
    Send(chain);
    return true;
}
}

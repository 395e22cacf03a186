/*
 * Sends posts and sees each through its retries. Both public forms wrap their callback and build a
 * `Request`, which goes from `SendPost` to `OnDone` and, after a failure, through `OnFailed` back
 * to `SendPost`. The shared count of requests drives the wait screen: it rises at a first attempt,
 * holds through the waits between retries, and falls on success or on giving up.
 */
#include "Game/Net/NetManager.h"

#include "Engine/Net/HttpClient.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Game/Common.h"
#include "Game/Notices.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/NetLoadingUI.h"
#include "pb/statuscode.pb.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Game
{
namespace
{
/// A query may hold an order's signature.
std::string_view WithoutQuery(std::string_view url)
{
    // Without a question mark `find` gives `npos`, and the whole address is kept.
    return url.substr(0, url.find('?'));
}

/// Masks the value of every key that contains "sign". It works on the text, because broken JSON is logged too.
std::string MaskSignatures(std::string text)
{
    std::string lower = text;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });

    // The search runs from the end because a replacement may change the length: it shifts only
    // what follows, so earlier positions in `lower` still fit `text`.
    for (size_t key = lower.rfind("sign"); key != lower.npos; key = key > 0 ? lower.rfind("sign", key - 1) : lower.npos)
    {
        const size_t keyEnd = lower.find_first_not_of("abcdefghijklmnopqrstuvwxyz_", key);
        const size_t value = lower.find_first_not_of("\\\": \t\r\n", keyEnd);
        // Without a colon between the word and what follows, "sign" is not a key here: "msg":"sign
        // in" stays as it is.
        if (value == lower.npos || lower.find(':', keyEnd) > value)
            continue;
        // A quote, comma or closing brace ends the value, so an unquoted number is masked too:
        // "sign":12, becomes "sign":***,.
        const size_t end = std::min(text.find_first_of("\",}", value), text.size());
        if (end > value)
            text.replace(value, end - value, "***");
    }
    return text;
}
}

/// A request, as it is handed from one attempt to the next.
struct NetManager::Request
{
    std::string Url;
    std::string Data;
    std::string Cookie;
    std::function<void(int64_t status, const std::string& body)> Callback;
    FailurePolicy Policy;
    int RetryCount = 0;  ///< The attempts already made.
};

NetManager& NetManager::Instance()
{
    static NetManager instance;
    return instance;
}

void NetManager::SendPost(std::string url, std::string data, std::string cookie, OnBody callback, FailurePolicy policy)
{
    // The wrapper makes `Callback` callable even when the caller passed none, so `OnDone` need not
    // check it.
    const auto onAnswer = [callback = std::move(callback)](int64_t, const std::string& body) {
        if (callback)
            callback(body);
    };
    SendPost({std::move(url), std::move(data), std::move(cookie), onAnswer, std::move(policy)});
}

void NetManager::SendPostJson(std::string url, std::string data, std::string cookie, OnJson callback,
                              FailurePolicy policy)
{
    const auto onAnswer = [callback = std::move(callback)](int64_t status, const std::string& text) {
        const std::string logged = MaskSignatures(text);
        Log::Info("got http response {}", logged);
        // With exceptions turned off, broken JSON yields a discarded value, which is no object, so
        // the callback gets null.
        const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!json.is_object() && !json.is_null())
            Log::Info("got exception when convert to json {}", logged);
        if (callback)
            callback(status, json.is_object() ? &json : nullptr);
    };
    SendPost({std::move(url), std::move(data), std::move(cookie), onAnswer, std::move(policy)});
}

void NetManager::SendPost(Request request)
{
    Log::Info("SendPost {}", WithoutQuery(request.Url));
    HttpRequest post{.Url = request.Url,
                     .Method = HttpMethod::Post,
                     .Body = request.Data,
                     .HttpsOnly = true,
                     .TimeLimit = ATTEMPT_LIMIT,
                     .MaxBodyBytes = MAX_ANSWER_BYTES};
    if (!request.Cookie.empty())
        post.Headers.Set("Cookie", request.Cookie);

    // Retries belong to a request already counted; counting them again would leave the wait screen
    // up after the end.
    if (request.RetryCount == 0)
        SetNetCount(_netCount + 1);
    Log::Info("debug NetCount after SendPost {} {}", _netCount, WithoutQuery(request.Url));

    const auto transfer = HttpClient::Send(std::move(post));
    AsyncManager::Instance().WaitUntil([transfer] { return transfer->IsDone; },
                                       [this, transfer, request = std::move(request)] { OnDone(request, *transfer); });
}

void NetManager::OnDone(const Request& request, const HttpTransfer& transfer)
{
    Log::Info("debug NetCount after recv SendPost {} {}", _netCount, WithoutQuery(request.Url));
    if (!transfer.Succeeded())
    {
        Log::Info("attempt {} failed: {}", request.RetryCount + 1, transfer.Error);
        return OnFailed(request, transfer.Status);
    }
    // Lowered before the callback, which may send a request of its own and so raise the count
    // again.
    SetNetCount(_netCount - 1);
    request.Callback(transfer.Status, transfer.Body);
}

void NetManager::OnFailed(Request request, int status)
{
    // The first attempt is followed by up to three more, so the fourth failure gives up. This test
    // precedes the cookie's, so fresh logins use up the same allowance.
    if (++request.RetryCount > MAX_RETRY_COUNT)
    {
        SetNetCount(_netCount - 1);
        Log::Error("max retry!");
        if (request.Policy.onGiveUp)
            request.Policy.onGiveUp();
        else
            ShowNetworkError();
    }
    else if (status == pb::COOKIE_EXPIRE && request.Policy.loginOnExpiredCookie)
    {
        SetNetCount(0);
        Log::Info("cookie error! reset NetCount");
        // Mutable, because the lambda puts the new cookie into its own copy of the request. The
        // retry count is kept, so the resend is not counted as a new request.
        const auto resend = [this, request]() mutable {
            Log::Info("login success!");
            request.Cookie = SaveManager::Instance().Client().Cookie;
            SendPost(std::move(request));
        };
        SaveManager::Instance().Login(resend, request.Policy.onGiveUp);
    }
    else
    {
        // The count is 1 to 3 here, which gives the indices 0 to 2: waits of 2, 4 and 8 seconds.
        const auto seconds = static_cast<float>(RETRY_WAITS[request.RetryCount - 1]);
        AsyncManager::Instance().WaitSeconds(
            seconds, [this, request] { SendPost(request); }, false);
    }
}

void NetManager::SetNetCount(int count)
{
    // Requests that end after the reset for a login would otherwise take the count below zero.
    _netCount = std::max(count, 0);
    if (_netCount > 0)
        OpenUI<NetLoadingUI>();
    else
        CloseUI<NetLoadingUI>();
    Log::Info("----debug shield----{} loading ui {}", _netCount > 0 ? "show" : "hide", _netCount);
}
}

/*
 * Runs transfers through curl's multi interface, driven by whoever calls Poll. Send only queues a
 * Job; Poll adds it to curl, moves all transfers on, and finishes those that curl reports as
 * ended. During that step curl calls ReceiveHeader and ReceiveBody, which fill the HttpTransfer
 * shared with the caller. A finished Job is erased, while its HttpTransfer lives on in the
 * caller's hands.
 */
#include "Engine/Net/HttpClient.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Net/Url.h"

#include <curl/curl.h>

namespace Engine
{
namespace
{
constexpr long CONNECT_SECONDS = 10;
constexpr long STALL_SECONDS = 30;
constexpr int WAIT_MILLISECONDS = 100;
/// curl looks a name up on a thread of its own, and where the system refuses it one, says only this.
constexpr std::string_view NO_LOOKUP_THREAD = "getaddrinfo() thread failed to start";

// The host must come in lower case, as Url::Host gives it, with an IPv6 address in brackets.
bool IsLoopback(const std::string& host)
{
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}
}

/// One transfer, as curl sees it.
class HttpClient::Job
{
public:
    // curl keeps pointers to this Job and to its members, so a Job must stay at one address for
    // life. That is why it cannot be copied and why the client holds its jobs in a list.
    Job(CURLM* multi, HttpRequest request) : _multi(multi), _request(std::move(request))
    {
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_ERRORBUFFER, _errorText);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
        // Together these end a transfer that stays below 1 byte a second for 30 seconds. A slow
        // one that keeps moving goes on.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
        SetRoute();
        SetLimits();
        SetContent();
        SetReceivers();
    }

    ~Job()
    {
        // The handle leaves the multi handle before it is destroyed, and the header list is freed
        // last because the handle refers to it.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    [[nodiscard]] const std::shared_ptr<HttpTransfer>& Transfer() const { return _transfer; }
    // A count of 1 means that only this Job still holds the transfer: the caller has let go, which
    // cancels it.
    [[nodiscard]] bool IsOver() const { return _transfer->IsDone || _transfer.use_count() == 1; }

    void Start()
    {
        // Poll calls this on every pass, but a handle may be added only once.
        if (!std::exchange(_started, true))
            curl_multi_add_handle(_multi, _easy);
    }

    void UpdateProgress()
    {
        // curl gives -1 while the length is unknown, and Progress then stays at 0 until the end.
        // With 512 of 2048 bytes it is 0.25.
        const auto total = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        if (total > 0)
            _transfer->Progress = Clamp01(static_cast<float>(_transfer->Body.size()) / static_cast<float>(total));
    }

    void Finish(CURLcode result)
    {
        HttpTransfer& transfer = *_transfer;
        transfer.IsDone = true;
        // Read before the result is checked, so that a failed transfer still shows a status if one
        // arrived.
        transfer.Status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        if (result != CURLE_OK)
        {
            transfer.Error = Describe(result);
            return;
        }

        transfer.Progress = 1;
        // A file URL has no status of its own and leaves 0 here.
        if (transfer.Status == 0)
            transfer.Status = 200;
        // An error answer keeps its body in memory and never replaces the target file.
        if (transfer.Status >= 400)
            transfer.Error = fmt::format("HTTP status {}", transfer.Status);
        else if (!_request.TargetFile.empty())
            WriteTarget();
    }

private:
    // curl_easy_setopt is variadic and converts nothing: the value must already have the type that
    // the option expects, hence 1L and the casts to long and curl_off_t.
    template <class T>
    void Set(CURLoption option, T value)
    {
        curl_easy_setopt(_easy, option, value);
    }

    // T must be the exact type that curl writes for `what`, or the call overwrites memory beside
    // the value.
    template <class T>
    [[nodiscard]] T Info(CURLINFO what) const
    {
        T value{};
        curl_easy_getinfo(_easy, what, &value);
        return value;
    }

    void SetRoute()
    {
        Set(CURLOPT_URL, _request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, _request.HttpsOnly ? "https" : "http,https,file");
        // A file address is accepted from the caller but never from a redirect, so a server cannot
        // point a transfer at local files.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, _request.HttpsOnly ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, _request.RedirectLimit > 0 ? 1L : 0L);
        Set(CURLOPT_MAXREDIRS, static_cast<long>(_request.RedirectLimit));
        if (IsLoopback(Url::Host(_request.Url)))
            Set(CURLOPT_PROXY, "");

        // This takes the place of the system's bundle; its folder of authorities is still consulted.
        const Host& host = Application::GetHost();
        if (!host.TrustedCertificate.empty())
            SetBytes(CURLOPT_CAINFO_BLOB, host.TrustedCertificate);
        // curl finds the certificate and the key each in its own part of the text.
        if (!host.ClientCertificate.empty())
        {
            SetBytes(CURLOPT_SSLCERT_BLOB, host.ClientCertificate);
            SetBytes(CURLOPT_SSLKEY_BLOB, host.ClientCertificate);
        }
    }

    /// curl keeps a copy of its own.
    void SetBytes(CURLoption option, const std::string& bytes)
    {
        curl_blob blob{const_cast<char*>(bytes.data()), bytes.size(), CURL_BLOB_COPY};
        Set(option, &blob);
    }

    void SetContent()
    {
        if (_request.Method == HttpMethod::Post)
        {
            // The explicit size lets the body hold zero bytes. curl does not copy the body, so it
            // has to stay unchanged in _request until the transfer ends.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            Set(CURLOPT_POSTFIELDS, _request.Body.data());
            // This must come before the header list is built below, or the default would not be
            // sent.
            if (_request.Headers.Get("Content-Type").empty())
                _request.Headers.Set("Content-Type", "application/octet-stream");
        }

        // curl drops a header written "Name:", and sends one written "Name;" as empty.
        _headers = curl_slist_append(_headers, "Expect:");
        for (const auto& [name, value] : _request.Headers.Fields())
            _headers = curl_slist_append(_headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
        Set(CURLOPT_HTTPHEADER, _headers);
    }

    void SetLimits()
    {
        if (_request.TimeLimit.count() > 0)
            Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.TimeLimit.count()));
        // This one is told by the length that an answer announces; ReceiveBody holds the others to it.
        if (_request.MaxBodyBytes > 0)
            Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_request.MaxBodyBytes));
    }

    void SetReceivers()
    {
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
        Set(CURLOPT_HEADERDATA, _transfer.get());
        Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    }

    static size_t ReceiveBody(char* bytes, size_t, size_t size, void* job)
    {
        Job& self = *static_cast<Job*>(job);
        std::string& body = self._transfer->Body;
        const size_t limit = self._request.MaxBodyBytes;
        // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100
        // and 90 bytes held, a piece of 20 is more than the 10 left and is refused.
        if (limit > 0 && size > limit - body.size())
        {
            self._tooLarge = true;
            // Swapping frees the memory, where clear() could keep it allocated.
            std::string().swap(body);
            return 0;  // Ends the transfer.
        }
        body.append(bytes, size);
        return size;
    }

    // curl passes one whole line at a time. The blank line that closes the head has no colon, so
    // AddLine ignores it.
    static size_t ReceiveHeader(char* bytes, size_t, size_t size, void* transfer)
    {
        HttpHeaders& headers = static_cast<HttpTransfer*>(transfer)->Headers;
        const std::string_view line(bytes, size);
        if (line.starts_with("HTTP/"))
            headers = {};  // The answer after a redirect.
        else
            headers.AddLine(line);
        return size;
    }

    [[nodiscard]] std::string Describe(CURLcode result) const
    {
        // _tooLarge is asked first, because curl itself reports a body refused by ReceiveBody only
        // as a write error.
        if (_tooLarge || result == CURLE_FILESIZE_EXCEEDED)
            return fmt::format("The answer is longer than {} bytes", _request.MaxBodyBytes);
        if (_request.HttpsOnly && result == CURLE_UNSUPPORTED_PROTOCOL)
        {
            const char* reason =
                Url::Scheme(_request.Url) == "https" ? "A redirect leads away from https" : "The address is not https";
            Log::Warning("Refused a transfer. {}", reason);
            return reason;
        }
        if (result == CURLE_COULDNT_RESOLVE_HOST && _errorText == NO_LOOKUP_THREAD)
            return THREADS_REFUSED;
        return curl_easy_strerror(result);
    }

    void WriteTarget()
    {
        try
        {
            // The body is moved out even if writing fails, so with a target file the caller finds
            // Body empty. An Error becomes the transfer's own and does not leave Poll.
            WriteFileAtomically(_request.TargetFile, std::exchange(_transfer->Body, {}));
        }
        catch (const Error& error)
        {
            _transfer->Error = error.what();
        }
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    bool _started = false;
    bool _tooLarge = false;
    char _errorText[CURL_ERROR_SIZE] = "";
    HttpRequest _request;
    std::shared_ptr<HttpTransfer> _transfer = std::make_shared<HttpTransfer>();
};

HttpClient::HttpClient()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

HttpClient::~HttpClient()
{
    // Each Job detaches itself from _multi as it dies, so the jobs go before the multi handle, and
    // curl's global state goes last.
    _jobs.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

std::shared_ptr<const HttpTransfer> HttpClient::Send(HttpRequest request)
{
    HttpClient& client = Running();
    // The copy returned here is the second owner that keeps the Job from counting as cancelled.
    return client._jobs.emplace_back(client._multi, std::move(request)).Transfer();
}

void HttpClient::FinishTransfers()
{
    HttpClient& client = Running();

    // One after another, so that a server sees them in the order in which they were sent.
    std::list<Job> waiting = std::exchange(client._jobs, {});
    while (!waiting.empty())
    {
        // Splicing moves the node without moving the Job, so curl's pointers to it hold.
        client._jobs.splice(client._jobs.end(), waiting, waiting.begin());
        for (client.Poll(); !client._jobs.empty(); client.Poll())
            curl_multi_poll(client._multi, nullptr, 0, WAIT_MILLISECONDS, nullptr);
    }
}

void HttpClient::Poll()
{
    // Cancelled jobs go before the start, so a request dropped before its first Poll is never
    // sent.
    std::erase_if(_jobs, std::mem_fn(&Job::IsOver));
    if (_jobs.empty())
        return;

    for (Job& job : _jobs)
        job.Start();
    int count = 0;
    curl_multi_perform(_multi, &count);
    for (Job& job : _jobs)
        job.UpdateProgress();

    while (const CURLMsg* message = curl_multi_info_read(_multi, &count))
    {
        char* job = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
        reinterpret_cast<Job*>(job)->Finish(message->data.result);
    }
    // A message is valid only until its handle is removed, so finished jobs are erased after the
    // loop and not within it.
    std::erase_if(_jobs, std::mem_fn(&Job::IsOver));
}
}

#pragma once

#include "Engine/Net/HttpHeaders.h"

#include <chrono>
#include <filesystem>

namespace Engine
{
enum class HttpMethod
{
    Get,
    Post,
};

struct HttpRequest
{
    std::string Url;  ///< http, https or file.
    HttpMethod Method = HttpMethod::Get;
    std::string Body = {};  ///< Sent as "application/octet-stream" unless a header says otherwise.
    HttpHeaders Headers = {};

    /// When set, the answer goes to this file and not to memory. The file appears whole or not at all.
    std::filesystem::path TargetFile = {};

    /// With 0, a redirect is itself the answer.
    int RedirectLimit = 32;

    /// Refuses, as a failed transfer, an address or a redirect that is not https.
    bool HttpsOnly = false;
    /// A transfer that has not ended this long after it began fails. Zero for no limit.
    std::chrono::milliseconds TimeLimit{0};
    /// An answer whose body grows beyond this fails, and its bytes are let go. Zero for no limit.
    size_t MaxBodyBytes = 0;
};

/// How a request stands. It changes only between frames.
struct HttpTransfer
{
    bool IsDone = false;
    float Progress = 0;  ///< Of the download, from 0 to 1.

    int Status = 0;  ///< 0 when no answer arrived; 200 for a file that was read.
    HttpHeaders Headers;
    std::string Body;

    /// Why the transfer failed: a connection or a file, or a status of 400 or above. It never quotes the address.
    std::string Error;

    [[nodiscard]] bool Succeeded() const { return IsDone && Error.empty(); }
};
}

/*
 * Builds, takes apart and joins addresses with curl's URL parser. Parse yields a handle or null,
 * Component reads one part from it, and Adopt turns curl's text into a string. A malformed address
 * therefore ends as an empty string, not as an exception.
 */
#include "Engine/Net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace Engine::Url
{
namespace
{
using Parsed = std::unique_ptr<CURLU, void (*)(CURLU*)>;

/// Takes over a text that curl has allocated.
std::string Adopt(char* text)
{
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return text ? text : "";
}

/// Each reference is resolved against the one before. Null when one of them is malformed.
Parsed Parse(std::initializer_list<const char*> references)
{
    Parsed url(curl_url(), curl_url_cleanup);
    for (const char* reference : references)
        if (url && curl_url_set(url.get(), CURLUPART_URL, reference, 0) != CURLUE_OK)
            url.reset();
    return url;
}

std::string Component(const Parsed& url, CURLUPart which)
{
    // Stays null when the handle is null or the part is absent, which Adopt turns into an empty
    // string.
    char* text = nullptr;
    curl_url_get(url.get(), which, &text, 0);
    return Adopt(text);
}

std::string Lower(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}

std::string FromFile(const std::filesystem::path& file)
{
    std::string url = "file://";
    // Names are escaped one by one, since Escape would also encode the slashes: "/tmp/a b" becomes
    // "/tmp/a%20b".
    for (const auto& name : absolute(file).relative_path())
        url += '/' + Escape(name.string());
    return url;
}

std::string Escape(std::string_view value)
{
    // curl takes a length of 0 as a request to measure the text itself, so an empty view must not
    // reach it.
    return value.empty() ? "" : Adopt(curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())));
}

std::string Scheme(const std::string& url)
{
    return Lower(Component(Parse({url.c_str()}), CURLUPART_SCHEME));
}

std::string Host(const std::string& url)
{
    return Lower(Component(Parse({url.c_str()}), CURLUPART_HOST));
}

std::string ResolveWeb(const std::string& base, const std::string& reference)
{
    // A reference "c" against a base path "/a/b" gives "/a/c".
    const Parsed url = Parse({base.c_str(), reference.c_str()});
    const std::string scheme = Component(url, CURLUPART_SCHEME);
    return scheme == "http" || scheme == "https" ? Component(url, CURLUPART_URL) : "";
}
}

#pragma once

#include <map>
#include <string>

namespace Velkor::PlatformServices
{
enum class eWebviewControlType
{
    NO_CONTROLS,
    CLOSE_BUTTON,
    TOOLBAR,
};

/// In screen pixels from the top left.
struct WebViewFrame
{
    int X = 0, Y = 0, Width = 0, Height = 0;
};

/// What a page sends by opening an address of a registered scheme.
struct WebViewMessage
{
    std::string URL;
    std::string Scheme;
    std::string Host;
    std::map<std::string, std::string> Arguments;
};
}

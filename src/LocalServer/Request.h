#pragma once

#include <string>

namespace LocalServer
{
/// One POST.
struct Request
{
    std::string Origin;  ///< The scheme, host and port that it arrived at.
    std::string Path;
    std::string Cookie;
    std::string Body;
};

struct Response
{
    int Status = 200;
    std::string Body;
};
}

#pragma once

#include <string>
#include <string_view>

namespace LocalServer
{
/// 128 unguessable bits, in hexadecimal.
std::string RandomToken();

/// HMAC-SHA256, in hexadecimal.
std::string KeyedHash(std::string_view key, std::string_view data);
}

#pragma once

#include <cstdint>
#include <span>

namespace Velkor::Utils::Encoding
{
/// The RC4 stream cipher, in place. It is long broken: use it for a format that asks for it, never to keep a secret.
class Rc4
{
public:
    using Data = std::span<uint8_t>;
    using Key = std::span<const uint8_t>;

    /// An empty key or a range outside the data throws, and leaves the data as it was.
    static void Encode(Data data, int offset, int count, Key pswd);
    static void Encode(Data data, Key pswd) { Encode(data, 0, static_cast<int>(data.size()), pswd); }

    static void Decode(Data data, int offset, int count, Key pswd) { Encode(data, offset, count, pswd); }
    static void Decode(Data data, Key pswd) { Encode(data, pswd); }
};
}

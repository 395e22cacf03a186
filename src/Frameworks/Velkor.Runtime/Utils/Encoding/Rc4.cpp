/*
 * Mixes a byte range with a key stream by XOR; the stream depends on the key alone, so a second
 * pass over the same range restores the bytes, and Decode can simply call Encode.
 */
#include "Frameworks/Velkor.Runtime/Utils/Encoding/Rc4.h"

#include "Engine/Core/Error.h"

#include <array>
#include <numeric>

namespace Velkor::Utils::Encoding
{
void Rc4::Encode(Data data, int offset, int count, Key pswd)
{
    if (pswd.empty())
        throw Engine::Error("The RC4 key is empty");
    // Subtracting avoids the sum of offset and count, which could overflow an int. With 10 bytes
    // and offset 8, a count of 2 passes and 3 throws.
    if (offset < 0 || count < 0 || count > std::ssize(data) - offset)
        throw Engine::Error("{} bytes from {} lie outside {} bytes of data", count, offset, data.size());

    std::array<uint8_t, 256> state;
    std::iota(state.begin(), state.end(), 0);
    // An 8-bit index wraps from 255 to 0, which keeps it inside the 256 entries without a modulo.
    uint8_t j = 0;
    for (size_t i = 0; i < state.size(); ++i)
    {
        j += state[i] + pswd[i % pswd.size()];
        std::swap(state[i], state[j]);
    }

    uint8_t i = 0;
    j = 0;
    for (uint8_t& byte : data.subspan(offset, count))
    {
        j += state[++i];
        std::swap(state[i], state[j]);
        // The sum is computed as an int and may reach 510, so the cast brings it back into the
        // table.
        byte ^= state[static_cast<uint8_t>(state[i] + state[j])];
    }
}
}

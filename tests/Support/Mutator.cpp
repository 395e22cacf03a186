#include "Support/Mutator.h"

#include <cstdlib>

namespace Testing
{
namespace
{
using namespace std::string_view_literals;

/// Half of all damage falls on this many bytes at the front, where a large file keeps its sizes and counts.
constexpr int HEADER_BYTES = 64;

/// The limits of numbers, as text, as words and as varints, and what ends a text.
constexpr std::array EXTREMES{"0"sv,
                              "-"sv,
                              "9999"sv,
                              "\""sv,
                              "\n"sv,
                              "\0\0\0\0"sv,
                              "\xff\xff\xff\xff"sv,
                              "\xff\xff\xff\xff\x07"sv,
                              "\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01"sv};

void Damage(std::string& bytes)
{
    const int size = static_cast<int>(bytes.size());
    const int at = Chance().Range(0, Chance().Range(0, 2) == 0 ? std::min(size, HEADER_BYTES) : size);
    const int span = Chance().Range(1, 9);
    const std::string_view extreme = AnyOf(EXTREMES);

    // Changes in place get the most chances, because they get furthest into a reader.
    switch (Chance().Range(0, 10))
    {
    case 0: bytes.resize(at); break;
    case 1: bytes.erase(at, span); break;
    case 2: bytes.insert(at, bytes.substr(at, span)); break;
    case 3: bytes.replace(at, 1, extreme); break;
    case 4: bytes.replace(at, extreme.size(), extreme); break;
    case 5: bytes.replace(at, 1, 1, static_cast<char>(Chance().Range(0, 256))); break;
    default: bytes.replace(at, 1, 1, static_cast<char>(bytes[at] ^ 1 << (span - 1))); break;
    }
}
}

Engine::RandomStream& Chance()
{
    static const char* const seed = std::getenv("SKARVEL_SEED");
    static Engine::RandomStream stream(seed ? std::strtoull(seed, nullptr, 10) : 0);
    return stream;
}

std::string Mutated(std::string_view sound)
{
    std::string bytes(sound);
    while (bytes == sound || Chance().Range(0, 4) == 0)
        Damage(bytes);
    return bytes;
}

std::vector<std::string> Mutations(std::string_view sound, int count)
{
    std::vector<std::string> mutations(count);
    std::ranges::generate(mutations, [sound] { return Mutated(sound); });
    return mutations;
}
}

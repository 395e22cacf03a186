/*
 * Formats random bits as a version 4 GUID.
 */
#include "Engine/Core/Guid.h"

#include <fmt/format.h>

#include <random>

namespace Engine
{
std::string NewGuid()
{
    std::random_device random;
    // The fixed 4 is the version; the mask and 0x8000 keep the fourth group within 8000-bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), random() & 0xffff, random() & 0xfff,
                       (random() & 0x3fff) | 0x8000, random() & 0xffff, random());
}
}

/*
 * Checks a PNG's header and reads its size without decoding any pixels. If the mipmaps to expect
 * are already known, the constructor also queues the decoding, which shares ownership of the
 * bytes.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/TextureDecoding.h"

namespace Engine
{
namespace
{
using namespace std::string_view_literals;

/// The signature and the start of the header chunk, which the width and the height follow.
constexpr auto PNG_START = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr uint32_t MAX_SIDE = 8192;

// PNG stores numbers with the high byte first: 0, 0, 4, 0 gives 1024.
int ReadSide(std::string_view png, size_t offset)
{
    uint32_t side = 0;
    for (const char byte : png.substr(offset, 4))
        side = side << 8 | static_cast<uint8_t>(byte);
    if (side == 0 || side > MAX_SIDE)
        throw Error("Damaged picture: a side of {} pixels", side);
    return static_cast<int>(side);
}
}

Texture::Texture(std::string png) : _png(std::make_shared<const std::string>(std::move(png)))
{
    // The 8 further bytes are the width and the height, so both reads below stay within the data.
    if (!_png->starts_with(PNG_START) || _png->size() < PNG_START.size() + 8)
        throw Error("Damaged picture: not a PNG");
    _size = {ReadSide(*_png, PNG_START.size()), ReadSide(*_png, PNG_START.size() + 4)};
    if (const std::optional<Mipmaps> expected = Mipmaps::Expected(_size))
        _decoding = TextureDecoding::Start(_png, *expected);
}

Texture::~Texture()
{
    // A handle of 0 means there is nothing to release.
    if (_handle != 0)
        GraphicsDevice::Release(_handle);
}
}

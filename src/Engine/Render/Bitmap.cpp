#include "Engine/Render/Bitmap.h"

#include "Engine/Core/Error.h"

#include <SDL_image.h>

#include <memory>

#include <cstring>

namespace Engine
{
namespace
{
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// Whether the chunks lead to the closing one. SDL_image takes no note of the end of its input, and may read for ever.
bool IsWholePng(std::string_view png)
{
    constexpr size_t SIGNATURE_BYTES = 8;
    constexpr size_t FRAME_BYTES = 12;  // A chunk's length, type and checksum.
    for (size_t at = SIGNATURE_BYTES; at + FRAME_BYTES <= png.size();)
    {
        Uint32 length = 0;
        std::memcpy(&length, &png[at], sizeof length);
        if (png.substr(at + sizeof length).starts_with("IEND"))
            return length == 0;
        at += FRAME_BYTES + SDL_SwapBE32(length);
    }
    return false;
}
}

Bitmap Bitmap::FromPng(std::string_view png)
{
    if (!IsWholePng(png))
        throw Error("Damaged picture: it is cut short");

    const Stream stream(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    const Surface loaded(IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface);
    if (!loaded)
        throw Error("Damaged picture: {}", SDL_GetError());
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        throw Error("Cannot convert a picture: {}", SDL_GetError());

    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    return {{rgba->w, rgba->h}, {pixels, pixels + static_cast<size_t>(rgba->pitch) * rgba->h}};
}

std::string Bitmap::ToPng() const
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(Rgba.data()), Size.x, Size.y, 32,
                                                             Size.x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);

    // Room for pixels that do not compress at all.
    std::string png(Rgba.size() * 2 + 1024, '\0');
    const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw Error("Cannot encode a picture: {}", SDL_GetError());
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

Color Bitmap::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Size.x || y >= Size.y)
        throw Error("No pixel ({}, {}) in a picture of {} x {}", x, y, Size.x, Size.y);
    const uint8_t* pixel = &Rgba[(static_cast<size_t>(Size.y - 1 - y) * Size.x + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::Premultiply()
{
    for (uint8_t *pixel = Rgba.data(), *end = pixel + Rgba.size(); pixel != end; pixel += 4)
        for (int channel = 0; channel < 3 && pixel[3] != 255; ++channel)
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
}
}

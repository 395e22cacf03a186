/*
 * Decodes and encodes PNG pictures and works on their pixels: four bytes each, in the order red,
 * green, blue, alpha, with no padding between rows. Reading goes through PngReader, writing
 * through SDL_image. Offsets are computed from the size, so the vector must hold width x height x
 * 4 bytes.
 */
#include "Engine/Render/Bitmap.h"

#include "Engine/Core/Error.h"
#include "Engine/Render/PngReader.h"

#include <SDL_image.h>

#include <array>
#include <memory>

namespace Engine
{
namespace
{
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
}

Bitmap Bitmap::FromPng(std::string_view png)
{
    PngReader reader(png);
    return reader.Read(reader.Size().y);
}

std::string Bitmap::ToPng() const
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(Rgba.data()), Size.x, Size.y, 32,
                                                             Size.x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);

    // Room for pixels that do not compress at all.
    std::string png(Rgba.size() * 2 + 1024, '\0');
    // The stream writes straight into the string's memory, so the string must keep its size until
    // the picture is encoded.
    const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw Error("Cannot encode a picture: {}", SDL_GetError());
    // The stream's position is the length of the encoded picture; the unused tail is cut off.
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

Color Bitmap::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Size.x || y >= Size.y)
        throw Error("No pixel ({}, {}) in a picture of {} x {}", x, y, Size.x, Size.y);
    // The stored rows run down while y runs up: in a picture 4 wide and 3 high, pixel (1, 0)
    // starts at byte ((3 - 1 - 0) * 4 + 1) * 4 = 36.
    const uint8_t* pixel = &Rgba[(static_cast<size_t>(Size.y - 1 - y) * Size.x + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::Premultiply()
{
    // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
    // A second call would darken translucent pixels again.
    for (uint8_t *pixel = Rgba.data(), *end = pixel + Rgba.size(); pixel != end; pixel += 4)
        if (const int alpha = pixel[3]; alpha == 0)
            std::fill_n(pixel, 4, 0);
        else if (alpha != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>((pixel[channel] * alpha + 127) / 255);
}

Bitmap Bitmap::Halved() const
{
    const size_t pitch = static_cast<size_t>(Size.x) * 4;
    Bitmap half{Size / 2};
    half.Rgba.resize(static_cast<size_t>(half.Size.x) * half.Size.y * 4);
    uint8_t* to = half.Rgba.data();
    for (int y = 0; y < half.Size.y; ++y)
    {
        // Each pair of rows is found from the full pitch, which is how an odd last column is
        // skipped: of 5 pixels, the inner loop reads 4.
        const uint8_t* upper = &Rgba[2 * y * pitch];
        const uint8_t* lower = upper + pitch;
        for (int x = 0, width = half.Size.x; x < width; ++x, upper += 8, lower += 8, to += 4)
        {
            std::array<uint8_t, 4> mean;
            // The 2 rounds to nearest: 10, 11, 11, 11 give 45 / 4 = 11. Colours should be
            // premultiplied first, or clear pixels would weigh as much as opaque ones.
            for (int i = 0; i < 4; ++i)
                mean[i] = static_cast<uint8_t>((upper[i] + upper[i + 4] + lower[i] + lower[i + 4] + 2) / 4);
            std::ranges::copy(mean, to);
        }
    }
    return half;
}
}

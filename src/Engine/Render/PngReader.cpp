/*
 * Feeds a PNG in memory to libpng and returns its rows as RGBA strips. The constructor reads the
 * header and sets the conversions, then each Read continues where the last one stopped. Errors
 * leave libpng as exceptions.
 */
#include "Engine/Render/PngReader.h"

#include "Engine/Core/Error.h"

#include <png.h>

namespace Engine
{
namespace
{
constexpr png_uint_32 MAX_PNG_SIDE = 8192;

[[noreturn]] void ThrowDamage(png_structp /*decoder*/, png_const_charp reason)
{
    // libpng requires that its error handler does not return; throwing meets that.
    throw Error("Damaged picture: {}", reason);
}

void TakeBytes(png_structp decoder, png_bytep bytes, size_t count)
{
    std::string_view& unread = *static_cast<std::string_view*>(png_get_io_ptr(decoder));
    if (unread.copy(reinterpret_cast<char*>(bytes), count) < count)
        ThrowDamage(decoder, "it is cut short");
    unread.remove_prefix(count);
}
}

PngReader::PngReader()
    : _decoder(
          png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ThrowDamage, [](png_structp, png_const_charp) {})),
      _header(png_create_info_struct(_decoder))
{
}

// Delegating makes the destructor run when the header turns out damaged.
PngReader::PngReader(std::string_view png) : PngReader()
{
    _unread = png;
    // libpng keeps this address, and TakeBytes advances the view through it.
    png_set_read_fn(_decoder, &_unread, TakeBytes);
    png_set_user_limits(_decoder, MAX_PNG_SIDE, MAX_PNG_SIDE);
    png_read_info(_decoder, _header);
    // Interlaced rows are complete only after several passes over the picture, which reading in
    // strips cannot offer.
    if (png_get_interlace_type(_decoder, _header) != PNG_INTERLACE_NONE)
        ThrowDamage(_decoder, "it is interlaced");
    _size = {png_get_image_width(_decoder, _header), png_get_image_height(_decoder, _header)};

    // Together these turn palette, grey and 16-bit pictures into four bytes a pixel, which the
    // pitch in Read counts on.
    png_set_expand(_decoder);
    png_set_strip_16(_decoder);
    png_set_gray_to_rgb(_decoder);
    png_set_add_alpha(_decoder, 0xff, PNG_FILLER_AFTER);
}

PngReader::~PngReader()
{
    png_destroy_read_struct(&_decoder, &_header, nullptr);
}

Bitmap PngReader::Read(int rows)
{
    // With 20 rows, calls for 16 return 16, then 4, then an empty strip.
    rows = std::min(rows, _size.y - _rowsRead);
    _rowsRead += rows;

    const size_t pitch = static_cast<size_t>(_size.x) * 4;
    Bitmap strip{{_size.x, rows}, std::vector<uint8_t>(pitch * rows)};
    for (int row = 0; row < rows; ++row)
        png_read_row(_decoder, &strip.Rgba[row * pitch], nullptr);
    // Reading the end also catches damage after the last row. The test of `rows` keeps later calls
    // from repeating it.
    if (rows > 0 && _rowsRead == _size.y)
        png_read_end(_decoder, nullptr);
    return strip;
}
}

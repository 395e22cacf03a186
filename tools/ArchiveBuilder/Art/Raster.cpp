/*
 * Draws SVG documents into pixels with librsvg and cairo, and turns the result into bytes for the
 * cache or into a PNG. `Raster::Draw` paints the picture, fits the overlay on top if there is one,
 * and crops last, so that the overlay counts as ink. The cairo surfaces are made directly over a
 * raster's own pixels, so painting needs no copy. The raster's box is adjusted along with its
 * pixels, and thus still tells which part of the SVG they show.
 */
#include "ArchiveBuilder/Art/Raster.h"

#include "ArchiveBuilder/Cache.h"
#include "ArchiveBuilder/Common.h"

#include <librsvg/rsvg.h>

namespace ArchiveBuilder
{
namespace
{
constexpr int MAX_SIDE = 8192;
constexpr int CROP_MARGIN = 2;          ///< Empty pixels left around the ink, so that a turned edge stays smooth.
constexpr uint32_t SOLID_ALPHA = 48;    ///< Fainter ink, the rim of a glow, does not count when a figure is fitted.
constexpr float OVERLAY_SHARE = 0.94f;  ///< Of the box.
constexpr double SURVEY_WIDTH = 384;    ///< Pixels across which an overlay is first drawn, to find its ink.

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface owns no pixels: the raster must outlive it and must not reallocate meanwhile.
Surface SurfaceOf(Raster& raster)
{
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.Pixels.data()),
                                                CAIRO_FORMAT_ARGB32, raster.Size.x, raster.Size.y, raster.Size.x * 4),
            cairo_surface_destroy};
}

class Drawing
{
public:
    explicit Drawing(std::string_view svg)
    {
        GError* error = nullptr;
        _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
        ThrowIf(error);
    }

    // Needs a document with a view box, whose width is the divisor.
    [[nodiscard]] double HeightOverWidth() const
    {
        RsvgRectangle box{};
        rsvg_handle_get_intrinsic_dimensions(_handle.get(), nullptr, nullptr, nullptr, nullptr, nullptr, &box);
        return box.height / box.width;
    }

    /// Stretches the view box over `area`.
    void Paint(Raster& raster, const Rect& area) const
    {
        // The surface is a temporary, but the context holds its own reference and keeps it alive
        // until the painting is done.
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(SurfaceOf(raster).get()),
                                                                       cairo_destroy);
        const RsvgRectangle viewport{area.Min.x, area.Min.y, area.Width(), area.Height()};
        GError* error = nullptr;
        rsvg_handle_render_document(_handle.get(), cairo.get(), &viewport, &error);
        ThrowIf(error);
    }

private:
    // Takes over the error, if there is one, and frees it once its message has been copied into
    // the exception. Null means success.
    static void ThrowIf(GError* error)
    {
        if (const std::unique_ptr<GError, decltype(&g_error_free)> owned{error, g_error_free})
            throw Error("Cannot draw it: {}", owned->message);
    }

    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle{nullptr, g_object_unref};
};

/// The pixels around all that is at least that opaque; the first pixel when nothing is.
Rect InkBounds(const Raster& raster, uint32_t alpha)
{
    // Alpha is the top byte of an ARGB32 pixel, so comparing whole pixels compares alpha first,
    // and the colour below it cannot change the outcome. For 48 the limit is 0x30000000.
    const uint32_t least = alpha << 24;
    std::optional<Rect> ink;
    for (int y = 0; y < raster.Size.y; ++y)
    {
        const uint32_t* row = raster.Row(y);
        int left = 0;
        int right = raster.Size.x;
        while (left < right && row[left] < least)
            ++left;
        while (left < right && row[right - 1] < least)
            --right;
        // An empty row ends with `left` equal to `right` and adds nothing. Right and bottom lie
        // one past the last pixel, so the bounds are at least 1 x 1 and can be divided by.
        if (const Rect line{Vector2(left, y), Vector2(right, y + 1)}; left < right)
            ink = line.Union(ink.value_or(line));
    }
    return ink.value_or(Rect{Vector2(0), Vector2(1)});
}

// Draws the overlay twice: small, to find its ink, and then at the scale that makes the ink fill
// its share of the raster and sit in the middle. The second drawing starts from the SVG again, so
// it is as sharp as the rest.
void PaintFitted(Raster& raster, const Drawing& drawing)
{
    Raster survey(glm::ivec2(SURVEY_WIDTH, std::ceil(SURVEY_WIDTH * drawing.HeightOverWidth())));
    drawing.Paint(survey, {Vector2(0), survey.Size});
    const Rect ink = InkBounds(survey, SOLID_ALPHA);

    // The tighter direction decides. In a raster of 100 x 100, ink of 188 x 94 survey pixels has
    // room for a scale of 0.5 across and 1 down; at 0.5 it covers 94 x 47.
    const Vector2 room = Vector2(raster.Size) * OVERLAY_SHARE / ink.Size();
    const float scale = std::min(room.x, room.y);
    const Vector2 corner = Vector2(raster.Size) * 0.5f - ink.Center() * scale;
    // The area is that of the whole document, of which the ink is a part, so it may reach beyond
    // the raster.
    drawing.Paint(raster, {corner, corner + Vector2(survey.Size) * scale});
}

// Counts even the faintest pixel as ink, unlike the fitting of an overlay. A raster with no ink at
// all shrinks to its top left corner, the first pixel and its margin, and never to nothing.
Raster Cropped(const Raster& whole)
{
    const Rect ink = InkBounds(whole, 1);
    const Vector2 size = whole.Size;
    // The margin stops at the edge of the raster, so the rows copied below exist.
    const Rect kept = Rect{ink.Min - Vector2(CROP_MARGIN), ink.Max + Vector2(CROP_MARGIN)}.Intersection({{}, size});
    const glm::ivec2 corner = kept.Min;

    Raster cropped(kept.Size());
    // Pixels become fractions of the raster and then points of the box. For 100 pixels over 50
    // units, ink from 20 to 60 keeps pixels 18 to 62, which are units 9 to 31.
    cropped.Box = {whole.Box.At(kept.Min / size), whole.Box.At(kept.Max / size)};
    for (int y = 0; y < cropped.Size.y; ++y)
        std::copy_n(whole.Row(corner.y + y) + corner.x, cropped.Size.x, cropped.Row(y));
    return cropped;
}

// What precedes the pixels in a cached raster. It is written as it lies in memory, so a change
// here makes earlier cache entries unreadable.
struct Header
{
    glm::ivec2 Size;
    Rect Box;
};
}

// `Box` is left out because the document in `Svg` states it as its view box, and `Source` because
// it changes no pixel.
std::string Picture::Key() const
{
    return Hash(fmt::format("{} {} {} {}", Resolution, Crop, Svg, Overlay));
}

Raster Raster::Draw(const Picture& picture)
{
    // Rounds up to whole pixels, and the drawing is stretched to fill them: 10.2 units at 2 pixels
    // each become 21 pixels. The limits are checked before any memory is taken.
    const Vector2 size = glm::ceil(picture.Box.Size() * picture.Resolution);
    if (size.x < 1 || size.y < 1 || size.x > MAX_SIDE || size.y > MAX_SIDE)
        throw Error("A picture cannot be {} x {} pixels", size.x, size.y);

    Raster raster(size);
    raster.Box = picture.Box;
    Drawing(picture.Svg).Paint(raster, {Vector2(0), size});
    if (!picture.Overlay.empty())
        PaintFitted(raster, Drawing(picture.Overlay));
    return picture.Crop ? Cropped(raster) : raster;
}

Raster Raster::Deserialise(std::string_view bytes)
{
    Header header{};
    bytes.copy(reinterpret_cast<char*>(&header), sizeof header);
    // Bytes too short for a header fail here too. `size_t{4}` comes first so that the product is
    // not worked out in `int`. A raster of 2 x 3 must have 24 bytes after its header.
    if (bytes.size() != sizeof header + size_t{4} * header.Size.x * header.Size.y)
        throw Error("A cached picture is damaged; delete the cache folder");

    Raster raster(header.Size);
    raster.Box = header.Box;
    // Copies all that remains, which fits because the size was checked above.
    bytes.copy(reinterpret_cast<char*>(raster.Pixels.data()), bytes.npos, sizeof header);
    return raster;
}

std::string Raster::Serialise() const
{
    const Header header{Size, Box};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header)
        .append(reinterpret_cast<const char*>(Pixels.data()), Pixels.size() * 4);
}

std::string Raster::ToPng()
{
    // Cairo hands over the PNG in portions, and `png` reaches this function as the untyped pointer
    // passed below.
    const auto append = [](void* png, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string png;
    // Success is zero, so the condition holds only for a failure.
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(SurfaceOf(*this).get(), append, &png))
        throw Error("Cannot write a PNG: {}", cairo_status_to_string(status));
    return png;
}
}

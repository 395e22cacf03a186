/*
 * Turns sprites, glyphs and free-form shapes into quads and sorts them into batches while they are
 * recorded. What passes Shows goes to Append, which learns from CellsOf where the quad lies and
 * from BatchFor which batch may take it. A change of clip or mask marks the state as changed, and
 * a batch with the new state starts at the next shape, or at once for BeginMask. Quads and Batches
 * run Join, which lines the quads up in one array and merges small neighbours, and keeps the
 * result until Append or Clear. Clips and masks must be closed in the reverse order of opening.
 */
#include "Engine/Render/DrawList.h"

#include "Engine/Core/Screen.h"
#include "Engine/Render/Texture.h"

#include <algorithm>

namespace Engine
{
namespace
{
using Bytes = std::array<uint8_t, 4>;

// Clamping first keeps the cast in range, and the half rounds to nearest: 0.5 becomes 128.
uint8_t ToByte(float fraction)
{
    return static_cast<uint8_t>(Clamp01(fraction) * 255 + 0.5f);
}

// Blending adds the colour and dims what lies beneath by alpha. With alpha 0, additive paint
// therefore only adds: red at half alpha is (128, 0, 0, 128) normally and (128, 0, 0, 0) as light.
Bytes TintOf(const Color& tint, bool additive)
{
    const float alpha = Clamp01(tint.A);
    return {ToByte(tint.R * alpha), ToByte(tint.G * alpha), ToByte(tint.B * alpha), ToByte(additive ? 0 : alpha)};
}

/// Plain colour is a glyph with no edge, so that it needs no texture of its own.
Bytes EffectsOf(const Paint& paint, const Texture* texture)
{
    return {ToByte(paint.Grey), ToByte(paint.Additive ? 0 : paint.Flash), 0, static_cast<uint8_t>(texture ? 0 : 1)};
}

// The corners go round from rect.Min, the order that the device's index pattern 0 1 2, 0 2 3
// relies on. Only one point is transformed; the sides follow from the placement's axes, so turned
// and skewed shapes come out right.
DrawList::Quad QuadOf(const Affine& placement, const Rect& rect, const Rect& uv, Bytes tint, Bytes effects)
{
    const Vector2 origin = placement.Point(rect.Min);
    const Vector2 across = placement.X * rect.Width();
    const Vector2 up = placement.Y * rect.Height();
    return {{{origin, uv.Min, tint, effects},
             {origin + across, {uv.Max.x, uv.Min.y}, tint, effects},
             {origin + across + up, uv.Max, tint, effects},
             {origin + up, {uv.Min.x, uv.Max.y}, tint, effects}}};
}

/// Along the side that is squeezed most. It is above 0 even where one texel is stretched.
float DensityOf(const DrawList::Quad& quad, const Texture& texture)
{
    // Texels per pixel along one side: 200 texels drawn across 50 pixels give 4. The lower limit
    // on the distance avoids a division by zero where two corners coincide.
    const auto towards = [&](const DrawList::Vertex& corner) {
        const float texels = glm::length((corner.Uv - quad[0].Uv) * Vector2(texture.Size()));
        return texels / std::max(glm::distance(corner.Position, quad[0].Position), 1e-3f);
    };
    return std::max({towards(quad[1]), towards(quad[3]), 1e-3f});
}
}

DrawList::DrawList() : DrawList(Screen::Size()) {}

// The bottom clip is the whole screen. PopClip never removes it, and ScreenSize reads the size
// back from it.
DrawList::DrawList(Vector2 screenSize)
    : _clips{Rect{{0, 0}, screenSize}}, _cellsPerPixel(static_cast<float>(GRID) / screenSize)
{
}

void DrawList::Clear()
{
    _quads.clear();
    _batches.clear();
    _coverages.clear();
    _areas.clear();
    // The vectors in _batchQuads stay filled here to keep their memory; StartBatch empties each
    // one when it is used again. The joined result still describes the old frame, so it must be
    // marked stale.
    _joined = false;
    _clips.resize(1);
    _stencil = {};
    _stateChanged = true;
    Background = Color::BLACK;
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& placement, const Paint& paint)
{
    // The pivot is a fraction of the size: 100 x 40 with a pivot of (0.5, 0.5) gives a rect from
    // (-50, -20) to (50, 20).
    AddSprite(sprite, placement, {-sprite.Pivot * sprite.Size, (1.0f - sprite.Pivot) * sprite.Size}, paint);
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& placement, const Rect& rect, const Paint& paint)
{
    AddRect(sprite.Atlas.get(), placement, rect, sprite.Uv, paint);
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& placement, const Rect& rect, const Paint& paint,
                         float borderScale)
{
    // Both axes shrink alike, so that round corners stay round.
    const Vector2 room = rect.Size() / glm::max(sprite.BorderMin + sprite.BorderMax, 1e-6f);
    // Borders of 20 + 20 in a rect 30 wide leave room for a scale of 0.75. An axis without borders
    // divides by the tiny minimum above, and so sets no practical limit.
    const float scale = std::min({borderScale, room.x, room.y});
    if (scale <= 0)
        return;

    // Four grid lines on each axis, with their texture positions in uvs below: cell (column, row)
    // lies between line n and line n + 1 in both. Borders are scaled on the screen but not in the
    // texture.
    const Vector2 points[] = {rect.Min, rect.Min + sprite.BorderMin * scale, rect.Max - sprite.BorderMax * scale,
                              rect.Max};
    const Vector2 uvs[] = {sprite.Uv.Min, sprite.Uv.At(sprite.BorderMin / sprite.Size),
                           sprite.Uv.At(1.0f - sprite.BorderMax / sprite.Size), sprite.Uv.Max};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            const auto cell = [&](const Vector2* grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            if (const Rect part = cell(points); part.Width() > 0 && part.Height() > 0)
                AddRect(sprite.Atlas.get(), placement, part, cell(uvs), paint);
        }
}

void DrawList::AddTiled(const Sprite& sprite, const Affine& placement, const Rect& rect, const Paint& paint,
                        float tileScale)
{
    const Vector2 tile = sprite.Size * tileScale;
    if (tile.x <= 0 || tile.y <= 0)
        return;

    // Rounded up, so that a partial tile fills the rest: 250 pixels with tiles of 100 need 3.
    const glm::ivec2 count = glm::ceil(rect.Size() / tile);
    for (int row = 0; row < count.y; ++row)
        for (int column = 0; column < count.x; ++column)
        {
            const Vector2 index(column, row);
            // The last tile is cut at the rect's edge and its texture by the same share: the third
            // of those tiles is 50 wide and shows the sprite's left half.
            const Rect part{rect.Min + index * tile, glm::min(rect.Min + (index + 1.0f) * tile, rect.Max)};
            AddRect(sprite.Atlas.get(), placement, part, {sprite.Uv.Min, sprite.Uv.At(part.Size() / tile)}, paint);
        }
}

void DrawList::AddRect(const Texture* texture, const Affine& placement, const Rect& rect, const Rect& uv,
                       const Paint& paint)
{
    if (Shows(placement.Bounds(rect), paint))
        Append(texture, QuadOf(placement, rect, uv, TintOf(paint.Tint, paint.Additive), EffectsOf(paint, texture)));
}

void DrawList::AddQuad(const Texture* texture, const std::array<Corner, 4>& corners, const Paint& paint)
{
    Quad quad;
    Rect bounds{corners[0].Position, corners[0].Position};
    for (size_t i = 0; i < quad.size(); ++i)
    {
        const auto& [position, uv, tint] = corners[i];
        // Each corner has its own tint, so colours can run across the shape. They are multiplied
        // before TintOf applies the combined alpha.
        quad[i] = {position, uv, TintOf(tint * paint.Tint, paint.Additive), EffectsOf(paint, texture)};
        bounds = bounds.Union({position, position});
    }
    if (Shows(bounds, paint))
        Append(texture, quad);
}

void DrawList::AddTriangle(const Texture* texture, const std::array<Corner, 3>& corners, const Paint& paint)
{
    // The last corner is given twice, so the quad's second triangle has no area and draws nothing.
    AddQuad(texture, {corners[0], corners[1], corners[2], corners[2]}, paint);
}

void DrawList::AddGlyph(const Affine& placement, const Rect& rect, const Rect& uv, float edge, float range,
                        const Paint& paint)
{
    if (!Shows(placement.Bounds(rect), paint))
        return;

    // The root of the determinant is the mean scale: doubling both axes gives a determinant of 4
    // and a scale of 2, so a range of 4 units spans 8 pixels. The byte below holds that count, up
    // to 255.
    const float pixels = range * std::sqrt(std::abs(placement.Determinant()));
    Bytes effects = EffectsOf(paint, nullptr);
    // At least 1, since an edge of 0 marks plain colour. The fourth byte is kept above 0 too,
    // because 0 there marks a picture.
    effects[2] = std::max<uint8_t>(ToByte(edge), 1);
    effects[3] = std::max<uint8_t>(ToByte(pixels / 255), 1);
    Append(nullptr, QuadOf(placement, rect, uv, TintOf(paint.Tint, paint.Additive), effects));
}

void DrawList::PushClip(const Rect& rect)
{
    // Each entry already includes those under it, so the top one alone is enough for drawing and
    // for Shows.
    _clips.push_back(Clip().Intersection(rect));
    _stateChanged = true;
}

void DrawList::PopClip()
{
    if (_clips.size() == 1)
        throw Error("No clip is open");
    _clips.pop_back();
    _stateChanged = true;
}

void DrawList::BeginMask()
{
    // A mask cannot begin while another's shape is being recorded, nor once all eight bits are
    // taken.
    if (_stencil.Written != 0 || _stencil.Tested == 0xff)
        throw Error("Masks are nested too deep");
    // Tested is an unbroken run of low bits, so adding 1 gives the next free one: 0b0011 leads to
    // 0b0100.
    _stencil.Written = _stencil.Tested + 1;

    // This batch wipes the mask's bit, so it is needed even if no shape follows.
    StartState();
    _batches.back().StartsMask = true;
}

void DrawList::EndMask(bool inverted)
{
    // The finished mask's bit is tested from now on. Shapes need it set, or clear when inverted,
    // which is why it is then left out of Expected.
    _stencil.Tested |= _stencil.Written;
    if (!inverted)
        _stencil.Expected |= _stencil.Written;
    _stencil.Written = 0;
    _stateChanged = true;
}

void DrawList::PopMask()
{
    // Removes the highest bit, which is the innermost mask: 0b111 becomes 0b011. Expected then
    // loses the same bit.
    _stencil.Tested >>= 1;
    _stencil.Expected &= _stencil.Tested;
    _stateChanged = true;
}

bool DrawList::Shows(const Rect& bounds, const Paint& paint) const
{
    const Rect shown = bounds.Intersection(Clip());
    // While a mask is recorded, even shapes with a clear tint are kept.
    return (paint.Tint.A > 0 || _stencil.Written != 0) && shown.Width() > 0 && shown.Height() > 0;
}

std::span<const DrawList::Quad> DrawList::Quads() const
{
    Join();
    return _quads;
}

std::span<const DrawList::Batch> DrawList::Batches() const
{
    Join();
    return _joinedBatches;
}

DrawList::Cells DrawList::CellsOf(const Quad& quad) const
{
    const auto [left, right] =
        std::minmax({quad[0].Position.x, quad[1].Position.x, quad[2].Position.x, quad[3].Position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].Position.y, quad[1].Position.y, quad[2].Position.y, quad[3].Position.y});
    // Clamped before the cast, which then truncates as floor does.
    const auto cell = [](float at, float perPixel) {
        return static_cast<int>(std::clamp(at * perPixel, 0.0f, GRID - 1.0f));
    };
    const int firstColumn = cell(left, _cellsPerPixel.x);
    const int lastColumn = cell(right, _cellsPerPixel.x);
    // For columns 10 to 25 this sets bits 0 to 25, and the return below takes away bits 0 to 9.
    // The last column needs its own case because shifting a 64-bit value by 64 is undefined.
    const uint64_t upToLast = lastColumn == GRID - 1 ? ~uint64_t{0} : (uint64_t{1} << (lastColumn + 1)) - 1;
    return {cell(bottom, _cellsPerPixel.y), cell(top, _cellsPerPixel.y),
            upToLast & ~((uint64_t{1} << firstColumn) - 1)};
}

size_t DrawList::BatchFor(const Texture* texture, const Cells& cells)
{
    // Searches from the newest batch back to the last change of state. The first batch that fits
    // wins; one that does not fit but touches the same cells ends the search, as going behind it
    // could change what covers what. Cells are coarse, so a near miss may cost an extra batch but
    // never the right order. The batch count as a result asks Append for a new batch.
    for (size_t i = _batches.size(); i > _firstOfState;)
    {
        const Batch& batch = _batches[--i];
        if (batch.QuadCount == 0 || batch.Atlas == texture)
            return i;
        for (int row = cells.FirstRow; row <= cells.LastRow; ++row)
            if ((_coverages[i][row] & cells.Columns) != 0)
                return _batches.size();
    }
    return _batches.size();
}

void DrawList::Append(const Texture* texture, const Quad& quad)
{
    // Put off until a shape arrives, so that a clip opened and closed around nothing leaves no
    // batch.
    if (_stateChanged)
        StartState();
    const Cells cells = CellsOf(quad);
    const size_t index = BatchFor(texture, cells);
    if (index == _batches.size())
        StartBatch();

    // Taken only after StartBatch, which may move the vector's elements.
    Batch& batch = _batches[index];
    if (texture)
        batch.Atlas = texture;
    batch.Features |= texture ? PICTURES : GLYPHS;
    // The first corner stands for all four, which share the same effects.
    if (quad[0].Effects[0] != 0)
        batch.Features |= GREY;
    if (quad[0].Effects[1] != 0)
        batch.Features |= FLASH;
    ++batch.QuadCount;
    for (int row = cells.FirstRow; row <= cells.LastRow; ++row)
        _coverages[index][row] |= cells.Columns;
    const Vector2 across = quad[1].Position - quad[0].Position;
    const Vector2 up = quad[3].Position - quad[0].Position;
    // The area spanned by the two sides at the first corner: exact for a placed rect, an estimate
    // for free-form shapes. It serves only the limit in MayShare.
    _areas[index] += std::abs(across.x * up.y - across.y * up.x);

    const float density = texture ? DensityOf(quad, *texture) : 0;
    for (Vertex& vertex : _batchQuads[index].emplace_back(quad))
        vertex.Density = density;
    _joined = false;
}

void DrawList::StartState()
{
    _firstOfState = _batches.size();
    StartBatch();
}

void DrawList::StartBatch()
{
    const uint8_t features = _stencil.Written != 0 ? MASK_SHAPE : 0;
    const size_t index = _batches.size();
    _batches.push_back({.Clip = Clip(), .Mask = _stencil, .Features = features});
    _coverages.emplace_back();
    _areas.push_back(0);
    // Entries left from earlier frames are reused, so this vector grows only past its highest
    // count so far.
    if (_batchQuads.size() == index)
        _batchQuads.emplace_back();
    _batchQuads[index].clear();
    _stateChanged = false;
}

bool DrawList::MayShare(const Batch& shared, size_t next) const
{
    const Batch& other = _batches[next];
    // A batch that starts a mask must stay separate, because the device wipes the mask's bit
    // before drawing it.
    const bool sameState = shared.Clip.Min == other.Clip.Min && shared.Clip.Max == other.Clip.Max &&
                           shared.Mask.Tested == other.Mask.Tested && shared.Mask.Expected == other.Mask.Expected &&
                           shared.Mask.Written == other.Mask.Written && !other.StartsMask;
    const bool oneAtlas = !shared.Atlas || !other.Atlas || shared.Atlas == other.Atlas;
    const Vector2 screen = ScreenSize();
    // The limit applies to the sum: on a screen of 1000 x 500, merged batches may cover 50000
    // square pixels together.
    return sameState && oneAtlas && _sharedArea + _areas[next] <= SMALL_SHARE * screen.x * screen.y;
}

void DrawList::Join() const
{
    if (_joined)
        return;
    _quads.clear();
    _joinedBatches.clear();
    for (size_t i = 0; i < _batches.size(); ++i)
    {
        const size_t first = _quads.size();
        _quads.insert(_quads.end(), _batchQuads[i].begin(), _batchQuads[i].end());
        // The quads were just added behind the previous batch's, so merging only has to raise the
        // count: 3 and 2 quads become one run of 5. The recorded batches are left as they were, so
        // recording can go on after a read.
        if (!_joinedBatches.empty() && MayShare(_joinedBatches.back(), i))
        {
            Batch& shared = _joinedBatches.back();
            // Text may come first and bring no atlas; the first picture batch to join then
            // supplies it.
            shared.Atlas = shared.Atlas ? shared.Atlas : _batches[i].Atlas;
            shared.Features |= _batches[i].Features;
            shared.QuadCount += _batches[i].QuadCount;
            _sharedArea += _areas[i];
            continue;
        }
        Batch& batch = _joinedBatches.emplace_back(_batches[i]);
        batch.FirstQuad = first;
        _sharedArea = _areas[i];
    }
    _joined = true;
}
}

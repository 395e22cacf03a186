#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine
{
/// A corner of a free-form shape.
struct Corner
{
    Vector2 Position{0};  ///< In screen pixels.
    Vector2 Uv{0};
    Color Tint = Color::WHITE;  ///< Multiplies the paint's.
};

/// The shapes of one frame, back to front, in screen pixels. Recording needs no graphics card, and a finished list can
/// be drawn any number of times for as long as its textures live.
///
/// A batch holds either pictures of one atlas, or text and plain colour (a null texture), so that each is drawn by a
/// shader that samples one texture. A shape joins the latest batch of its kind since the last change of clip or mask,
/// unless a shape recorded after that batch lies under it: it is then drawn earlier than recorded only where that
/// cannot show. A `placement` leads from the space of `rect` to the screen. Shapes that are clear or out of sight are
/// dropped.
class DrawList
{
public:
    struct Vertex
    {
        Vector2 Position;
        Vector2 Uv;
        std::array<uint8_t, 4> Tint;     ///< Premultiplied. Light has no alpha.
        std::array<uint8_t, 4> Effects;  ///< Grey, flash, and for a glyph its edge and its steepness.
        float Density = 0;               ///< A picture's texels to a screen pixel.
    };

    using Quad = std::array<Vertex, 4>;

    /// What the shapes of a batch ask of the shader.
    enum Feature : uint8_t
    {
        PICTURES = 1,
        GLYPHS = 2,
        GREY = 4,
        FLASH = 8,
        MASK_SHAPE = 16,
    };

    /// Each open mask has one bit of the stencil buffer.
    struct Stencil
    {
        uint8_t Tested = 0;
        uint8_t Expected = 0;
        uint8_t Written = 0;  ///< Set while a mask's shape is recorded.
    };

    struct Batch
    {
        const Texture* Atlas = nullptr;
        Rect Clip;
        Stencil Mask;
        bool StartsMask = false;
        uint8_t Features = 0;
        size_t FirstQuad = 0;
        size_t QuadCount = 0;
    };

    /// Covers the application's screen.
    DrawList();
    explicit DrawList(Vector2 screenSize);

    /// Empties the list and keeps its memory.
    void Clear();

    /// At the sprite's own size, with its pivot at the origin.
    void AddSprite(const Sprite& sprite, const Affine& placement, const Paint& paint);
    void AddSprite(const Sprite& sprite, const Affine& placement, const Rect& rect, const Paint& paint);

    /// Stretches all but the sprite's borders, which are drawn `borderScale` times their size where there is room.
    void AddSliced(const Sprite& sprite, const Affine& placement, const Rect& rect, const Paint& paint,
                   float borderScale = 1);

    /// Repeats the sprite from the bottom left, `tileScale` times its size.
    void AddTiled(const Sprite& sprite, const Affine& placement, const Rect& rect, const Paint& paint,
                  float tileScale = 1);

    void AddRect(const Texture* texture, const Affine& placement, const Rect& rect, const Rect& uv, const Paint& paint);

    /// The corners go round the shape, either way.
    void AddQuad(const Texture* texture, const std::array<Corner, 4>& corners, const Paint& paint);
    void AddTriangle(const Texture* texture, const std::array<Corner, 3>& corners, const Paint& paint);

    /// A cell of the glyph atlas, filled where its field exceeds `edge`. From 0 to 1 the field spans `range` units.
    void AddGlyph(const Affine& placement, const Rect& rect, const Rect& uv, float edge, float range,
                  const Paint& paint);

    /// Keeps what follows within `rect` and every clip that is already open.
    void PushClip(const Rect& rect);
    void PopClip();
    [[nodiscard]] const Rect& Clip() const { return _clips.back(); }

    /// The shapes between `BeginMask` and `EndMask` are not shown. What follows them, up to `PopMask`, shows only where
    /// their pictures are at least half opaque, or only elsewhere when `inverted`. Masks nest eight deep.
    void BeginMask();
    void EndMask(bool inverted = false);
    void PopMask();

    [[nodiscard]] Vector2 ScreenSize() const { return _clips.front().Max; }

    /// Those of each batch in turn, in the batches' order.
    [[nodiscard]] std::span<const Quad> Quads() const;
    [[nodiscard]] std::span<const Batch> Batches() const;

    /// What lies behind everything.
    Color Background = Color::BLACK;

private:
    static constexpr int GRID = 64;

    /// Neighbouring batches of text and of pictures are drawn as one, by a shader that samples both textures, while
    /// they cover less than this share of the screen: a draw call costs more than sampling such a small area twice.
    static constexpr float SMALL_SHARE = 0.1f;

    /// Where a batch's shapes lie: a bit for each of GRID × GRID cells of the screen, a row of cells to a word.
    using Coverage = std::array<uint64_t, GRID>;

    /// The cells under a shape.
    struct Cells
    {
        int FirstRow = 0;
        int LastRow = -1;
        uint64_t Columns = 0;
    };

    [[nodiscard]] bool Shows(const Rect& bounds, const Paint& paint) const;
    [[nodiscard]] Cells CellsOf(const Quad& quad) const;
    [[nodiscard]] size_t BatchFor(const Texture* texture, const Cells& cells);
    void Append(const Texture* texture, const Quad& quad);
    void StartState();
    void StartBatch();
    [[nodiscard]] bool MayShare(const Batch& shared, size_t next) const;
    void Join() const;

    std::vector<Batch> _batches;  ///< As recorded, each of one kind.
    mutable std::vector<Quad> _quads;
    mutable std::vector<Batch> _joinedBatches;
    mutable float _sharedArea = 0;
    mutable bool _joined = true;
    std::vector<std::vector<Quad>> _batchQuads;  ///< Beside `_batches`; more of them are kept, for their memory.
    std::vector<Coverage> _coverages;            ///< Beside `_batches`.
    std::vector<float> _areas;                   ///< Beside `_batches`, in square screen pixels.
    size_t _firstOfState = 0;                    ///< The first batch since the last change of clip or mask.
    std::vector<Rect> _clips;
    Vector2 _cellsPerPixel;  ///< Of the screen's grid, for `CellsOf`.
    Stencil _stencil;
    bool _stateChanged = true;
};
}

#pragma once

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/DrawList.h"

#include <gmock/gmock.h>

namespace Testing
{
/// A frame drawn without a window. `scale` is its number of pixels for each pixel of the screen.
class Picture
{
public:
    /// What the running application shows now.
    explicit Picture(float scale = 0.5f);
    explicit Picture(const Engine::DrawList& list, float scale = 1);

    /// The colour at a point of the screen.
    [[nodiscard]] Engine::Color At(Engine::Vector2 point) const;

    [[nodiscard]] const Engine::Bitmap& Pixels() const { return _bitmap; }
    [[nodiscard]] int DrawCalls() const { return _drawCalls; }

    /// Writes <name>.png into the folder that SKARVEL_SCREENSHOTS names, if it is set.
    void Save(std::string_view name) const;
    [[nodiscard]] static bool IsWanted();

private:
    float _scale;
    int _drawCalls;
    Engine::Bitmap _bitmap;
};

/// A sprite of one colour, on an atlas of its own.
[[nodiscard]] Engine::AssetPtr<Engine::Sprite> PlainSprite(Engine::Color color, Engine::Vector2 size = {100, 100});

/// A sprite that shows all of `bitmap`.
[[nodiscard]] std::shared_ptr<Engine::Sprite> SpriteOf(const Engine::Bitmap& bitmap);

/// Matches a colour but for rounding, whatever its alpha.
[[nodiscard]] testing::Matcher<Engine::Color> LooksLike(Engine::Color expected);
}

#pragma once

#include "Engine/Render/Mipmaps.h"

#include <cstdint>

namespace Engine
{
/// The one shader, built with only the features that a batch uses: without a graphics card every instruction counts.
class Shader
{
public:
    static constexpr int PICTURE_UNIT = 0;
    static constexpr int GLYPH_UNIT = 1;

    /// Takes a set of `DrawList::Feature`.
    explicit Shader(uint8_t features);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// `pixelScale` is the number of real pixels to a screen pixel.
    void Use(Vector2 screenSize, float pixelScale, Mipmaps mipmaps) const;

private:
    unsigned _program;
    int _viewUniform;
    int _mipmapsUniform;
};
}

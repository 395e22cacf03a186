#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Render/Mipmaps.h"

#include <memory>
#include <string>

namespace Engine
{
class TextureDecoding;

/// A picture for the graphics card. In main memory it stays a PNG. Once the scale of drawing is known, a worker decodes
/// it as soon as it is made, and its pixels wait in main memory until it is first drawn; otherwise it is decoded then.
class Texture final : public Asset
{
public:
    /// Takes a PNG whose alpha is not premultiplied; v is 0 at its top row. Throws when its header is damaged.
    explicit Texture(std::string png);
    ~Texture() override;

    [[nodiscard]] glm::ivec2 Size() const { return _size; }

private:
    friend class GraphicsDevice;

    glm::ivec2 _size{0};
    std::shared_ptr<const std::string> _png;
    mutable std::shared_ptr<TextureDecoding> _decoding;  ///< Until it is first drawn.
    mutable unsigned _handle = 0;
    mutable Mipmaps _mipmaps;
};
}

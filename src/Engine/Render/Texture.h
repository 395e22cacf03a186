#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Math.h"

#include <string>

namespace Engine
{
/// A picture for the graphics card. It stays a PNG until it is first drawn, and leaves main memory then.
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
    mutable std::string _png;
    mutable unsigned _handle = 0;
};
}

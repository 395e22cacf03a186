#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Common.h"

#include <unordered_map>
#include <vector>

namespace Engine
{
class Image;
struct Sprite;
}

namespace Game::Sprites
{
/// Puts sprites from the archives into images, and keeps every sprite that it has loaded for the rest of the run.
class SpritesManager
{
public:
    static SpritesManager& Instance();

    /// From the archive "TexturesIcons".
    void ReplaceImage(Image& image, const std::string& name);

    /// At once for a sprite that has been loaded before, otherwise in a later frame. The latest request for an image
    /// wins. A sprite that does not exist clears the image.
    void ReplaceImage(Image& image, const std::string& abName, const std::string& name);

private:
    /// An image that is waiting for a sprite.
    struct Request
    {
        Ref<Image> Target;
        std::string Key;
    };

    SpritesManager() = default;

    void Deliver(const std::string& key, const AssetPtr<Sprite>& sprite);

    std::unordered_map<std::string, AssetPtr<Sprite>> _sprites;
    std::vector<Request> _requests;  ///< At most one for each image.
};
}

namespace Game
{
using Sprites::SpritesManager;
}

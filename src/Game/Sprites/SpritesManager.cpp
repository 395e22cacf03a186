/*
 * Fills images from a sprite cache, or notes the image as waiting and loads the sprite. Deliver
 * then serves the images still waiting for that key.
 */
#include "Game/Sprites/SpritesManager.h"

#include "Engine/UI/Image.h"
#include "Frameworks/Velkor/ABSystem/ABManager.h"

namespace Game::Sprites
{
SpritesManager& SpritesManager::Instance()
{
    static SpritesManager instance;
    return instance;
}

void SpritesManager::ReplaceImage(Image& image, const std::string& name)
{
    ReplaceImage(image, "TexturesIcons", name);
}

void SpritesManager::ReplaceImage(Image& image, const std::string& abName, const std::string& name)
{
    // Must come before the cache lookup: otherwise an older load could arrive later and overwrite
    // the cached sprite. Requests whose image is gone are dropped as well.
    std::erase_if(_requests, [&](const Request& request) { return !request.Target || request.Target.Get() == &image; });

    const std::string key = abName + "-" + name;
    if (const auto cached = _sprites.find(key); cached != _sprites.end())
    {
        image.Sprite = cached->second;
        return;
    }

    // Noted before the load starts, so that Deliver can find it.
    _requests.push_back({image, key});
    ABManager::Instance().LoadAssetAsync<Sprite>(abName, name,
                                                 [this, key](const auto& sprite) { Deliver(key, sprite); });
}

void SpritesManager::Deliver(const std::string& key, const AssetPtr<Sprite>& sprite)
{
    // A missing sprite is not cached, so the next request for it tries the archive again.
    if (sprite)
        _sprites.try_emplace(key, sprite);

    for (const Request& request : _requests)
    {
        if (request.Key == key && request.Target)
            request.Target->Sprite = sprite;
    }
    std::erase_if(_requests, [&](const Request& request) { return request.Key == key; });
}
}

/*
 * Puts a picked sprite on an image, and finds the item that an image shows now.
 */
#include "Frameworks/Velkor/Components/SpriteList.h"

namespace Velkor
{
void SpriteList::Use(const VariantKey& key) const
{
    Image* image = TryGet<Image>();
    Use(key, image);
    // Judges the sprite that the image ends up with: after a key that picks nothing, the old
    // sprite still counts.
    if (image)
        SetActive(image->Sprite != nullptr);
}

void SpriteList::Use(const VariantKey& key, Image* image) const
{
    if (const SpritePair* item = Pick(key); item && image)
        image->Sprite = item->Value;
}

int SpriteList::GetIndex(const Image* image) const
{
    return image ? NumberOf([image](const SpritePair& item) { return item.Value == image->Sprite; }) : 0;
}

void SpriteList::UseNativeSize(Image* image)
{
    if (image)
        image->SetNativeSize();
}
}

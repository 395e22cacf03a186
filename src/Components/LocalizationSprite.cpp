/*
 * Swaps the picture of the image on the same object, using the language as an index.
 */
#include "Components/LocalizationSprite.h"

#include "Components/ILanProvide.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Image.h"

namespace Velkor
{
void LocalizationSprite::Describe(Fields& fields)
{
    LocalizationComponent::Describe(fields);
    fields("sprites", Sprites);
}

void LocalizationSprite::Refresh()
{
    Image* image = TryGet<Image>();
    if (!LanProvide || !image)
        return;

    // With two sprites, language 1 takes the second and language 2 changes nothing.
    if (const int language = LanProvide->GetLan(); language >= 0 && language < std::ssize(Sprites))
        image->Sprite = Sprites[language];
}
}

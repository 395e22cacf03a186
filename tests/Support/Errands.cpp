/*
 * Follows the tutorial guide and finds things in the pet and shop screens. For each key, Follow
 * waits for the guide's text and only then taps the hand, so the keys must come in the guide's
 * order.
 */
#include "Support/Errands.h"

#include "Game/UI/GuideUI.h"
#include "Game/UI/PetUI.h"
#include "Game/UI/ShopUI.h"

namespace Testing
{
void Errands::AwaitGuide(std::string_view key)
{
    // `IsOpen` comes first, so that nothing is looked up in a closed guide.
    Await([&] { return IsOpen<GuideUI>() && Labelled(At<GuideUI>(), Localize(key)); }, key);
}

void Errands::Follow(std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys)
    {
        AwaitGuide(key);
        TapScreen(Vector2(At<GuideUI>("hand").Position()));
    }
}

Transform& Errands::PetCell(int index)
{
    return At<PetUI>(fmt::format("{}/#{}", CELLS, index));
}

void Errands::PickPets(std::initializer_list<int> indices)
{
    for (const int index : indices)
        Tap(PetCell(index));
}

Transform& Errands::InShop(std::string_view path)
{
    return At<ShopUI>(fmt::format("List/Viewport/Content/{}", path));
}
}

#include "Engine/UI/UiParts.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CutOut.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/UiEffect.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace Engine
{
namespace
{
using Filer = void (*)(UiParts&, Component&);

/// The function that files a component of this class in the first of the slots that fits it.
template <auto Slot, auto... Others>
Filer FilerAmong(Component& component)
{
    using Pointer = std::remove_reference_t<decltype(std::declval<UiParts&>().*Slot)>;
    if (dynamic_cast<Pointer>(&component))
        return [](UiParts& parts, Component& part) { parts.*Slot = static_cast<Pointer>(&part); };
    if constexpr (sizeof...(Others) > 0)
        return FilerAmong<Others...>(component);
    return nullptr;
}

/// Casts are slow, so each class is looked into once.
Filer LookUpFiler(Component& component)
{
    static std::unordered_map<const std::type_info*, Filer> known;
    const auto [entry, isNew] = known.try_emplace(&typeid(component));
    if (isNew)
        entry->second =
            FilerAmong<&UiParts::Button, &UiParts::Canvas, &UiParts::CutOut, &UiParts::Graphic, &UiParts::Mask,
                       &UiParts::Raycaster, &UiParts::RectMask, &UiParts::Group, &UiParts::Fitter, &UiParts::Filter,
                       &UiParts::Element, &UiParts::Layout, &UiParts::Effect>(component);
    return entry->second;
}

/// Every object of every canvas is sorted out in every frame, so the classes seen lately are kept in a small table
/// that is read without the map's hashing.
Filer FilerOf(Component& component)
{
    struct Seen
    {
        const std::type_info* Type = nullptr;
        Filer File = nullptr;
    };
    static std::array<Seen, 64> recent;
    const std::type_info* type = &typeid(component);
    Seen& seen = recent[(reinterpret_cast<uintptr_t>(type) >> 4) % recent.size()];
    if (seen.Type != type)
        seen = {type, LookUpFiler(component)};
    return seen.File;
}
}

UiParts::UiParts(const Transform& object)
{
    for (const auto& component : object.Owner().Components())
    {
        if (!component->IsEnabled())
            HasDisabledCanvas |= dynamic_cast<Engine::Canvas*>(component.get()) != nullptr;
        else if (const Filer file = FilerOf(*component))
            file(*this, *component);
    }
}

bool UiParts::LiesOutside(const Engine::Canvas& layer) const
{
    return HasDisabledCanvas || (Canvas && Canvas != &layer && Canvas->Order != 0);
}
}

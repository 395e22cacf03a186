#pragma once

#include "Engine/Scene/Component.h"

namespace Engine
{
/// The components that content may name. Each layer has one function that registers its own.
class ComponentRegistry
{
public:
    template <class T>
    static void Register(std::string tag)
    {
        Register(std::move(tag), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }

    static void Register(std::string tag, Component::Factory factory);

    [[nodiscard]] static bool Contains(std::string_view tag);

    /// Throws for an unknown tag.
    [[nodiscard]] static Component::Factory FactoryOf(std::string_view tag);
};

void RegisterEngineComponents();
}

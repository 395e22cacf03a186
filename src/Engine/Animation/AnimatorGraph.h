#pragma once

#include "Engine/Animation/Clip.h"

#include <cstdint>

namespace Engine
{
/// The name of a trigger or a bool, hashed once.
struct AnimatorKey
{
    constexpr AnimatorKey() = default;
    constexpr AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}
    AnimatorKey(const std::string& name) : AnimatorKey(std::string_view(name)) {}

    constexpr AnimatorKey(std::string_view name)
    {
        for (const char letter : name)
            Hash = (Hash ^ static_cast<uint8_t>(letter)) * 16777619;
    }

    bool operator==(const AnimatorKey&) const = default;

    uint32_t Hash = 2166136261;
};

/// An animator's state machine: <animator> with <layer> children, each with its <state>s. See docs/content.md.
struct AnimatorGraph final : Asset
{
    struct State
    {
        std::string Name;
        std::string ClipName;  ///< The state's own name unless given; "none" plays nothing.
        AnimatorKey Trigger;   ///< Enters the state from any other, or starts it again.
        AnimatorKey While;     ///< A bool that leads here from the layer's first state, and back when it is cleared.
        std::string Next;      ///< Follows when the clip is over. Without it the clip loops or holds.

        void Describe(Fields& fields);
    };

    struct Layer
    {
        std::string Name;
        float Weight = 1;
        std::vector<State> States;  ///< The layer begins in the first.

        [[nodiscard]] const State* Find(std::string_view name) const;
        void Describe(Fields& fields);
    };

    /// Throws a `ContentError` at any mistake.
    AnimatorGraph(const Element& root, AssetResolver& assets);

    /// The clips, played on scene objects. Without any, the animator plays those of its object's skeleton.
    AssetPtr<ClipSet> Clips;
    std::vector<Layer> Layers;
};
}

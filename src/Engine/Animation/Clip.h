#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Assets/Asset.h"

#include <vector>

namespace Engine
{
class Fields;
struct Element;

enum class Property
{
    X,
    Y,
    Rotation,
    Scale,
    ScaleX,
    ScaleY,
    Alpha,
    Flash,
    Active,
};

constexpr auto EnumNames(Property)
{
    return "x y rotation scale scaleX scaleY alpha flash active";
}

struct Key
{
    float Time = 0;
    float Value = 0;
};

/// One property of some bones or objects over time.
struct Track
{
    std::vector<std::string> Targets;
    Property Changes = Property::X;
    Ease Easing = Ease::Linear;
    std::vector<Key> Keys;  ///< At least one, in order of time.

    /// The first and the last key hold outside them.
    [[nodiscard]] float Sample(float time) const;
    void Describe(Fields& fields);
};

/// <event time="0.3" name="Send" argument="hit"/>: a call to the `ClipListener`s of the animated object.
struct ClipEvent
{
    float Time = 0;
    std::string Name;
    std::string Argument;

    void Describe(Fields& fields);
};

/// The keyframes that figures, animators, plain animations and timelines all play. See docs/content.md.
struct Clip
{
    std::string Name;
    float Length = 0;
    bool Loop = false;
    std::vector<Track> Tracks;
    std::vector<ClipEvent> Events;

    /// Throws a `ContentError` at any mistake.
    [[nodiscard]] static Clip Read(const Element& element, AssetResolver& assets);

    /// Where in the clip a player stands after `elapsed` seconds.
    [[nodiscard]] float TimeAt(float elapsed, bool loop) const;
    void Describe(Fields& fields);
};

/// <clips> with its <clip> children.
struct ClipSet final : Asset
{
    ClipSet(const Element& root, AssetResolver& assets);

    [[nodiscard]] const Clip* Find(std::string_view name) const;

    std::vector<Clip> Clips;
};

/// <timeline length="2"> with <track> children: a clip that stands alone, for a `TimelinePlayer`.
struct Timeline final : Asset
{
    Timeline(const Element& root, AssetResolver& assets) : Keyframes(Clip::Read(root, assets)) {}

    [[nodiscard]] float Duration() const { return Keyframes.Length; }

    Clip Keyframes;
};

/// A component that hears the events of the clips played on its object.
class ClipListener
{
public:
    virtual void OnClipEvent(const ClipEvent& event) = 0;

protected:
    ~ClipListener() = default;
};
}

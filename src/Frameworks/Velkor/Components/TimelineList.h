#pragma once

#include "Engine/Animation/Clip.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Frameworks/Velkor/Components/VariantList.h"

namespace Velkor
{
struct TimelinePair
{
    std::string Name;
    AssetPtr<Timeline> Value;

    void Describe(Fields& fields) { fields("name", Name)("asset", Value); }
};

/// Timelines for the player on its object.
class TimelineList final : public VariantList<TimelinePair>
{
public:
    /// Plays the timeline and shows its first frame at once. Gives its seconds, or -1 when there is none.
    float Use(const VariantKey& key, WrapMode wrapMode) const;
    void Evaluate(float time) const;

    [[nodiscard]] bool Contains(std::string_view name) const { return TimelineAt(name) != nullptr; }
    [[nodiscard]] int GetIndex() const;

private:
    [[nodiscard]] AssetPtr<Timeline> TimelineAt(const VariantKey& key) const;
};
}

#pragma once

#include "Engine/Animation/Clip.h"
#include "Engine/Scene/Script.h"

namespace Engine
{
/// What a timeline does at its end.
enum class WrapMode
{
    Hold,
    Loop,
    Stop,
};

/// Plays a timeline on its object and those below, and lets its time be set by hand.
class TimelinePlayer final : public Script
{
public:
    void Play(AssetPtr<Timeline> timeline, WrapMode wrapMode);

    /// Sets the objects as they stand at `Position`, now.
    void Evaluate() const;

    [[nodiscard]] const AssetPtr<Timeline>& Current() const { return _timeline; }
    [[nodiscard]] bool IsPlaying() const { return _playing; }

    float Position = 0;  ///< Seconds.

private:
    void OnAnimate() override;

    AssetPtr<Timeline> _timeline;
    WrapMode _wrapMode = WrapMode::Hold;
    bool _playing = false;
};
}

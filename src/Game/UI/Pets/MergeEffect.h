#pragma once

#include "Engine/Scene/Transform.h"
#include "Frameworks/Velkor/Async/AsyncHandle.h"
#include "Game/Common.h"

#include <array>

namespace Game
{
/// The lights between a merge's answer and its reward dialog.
class MergeEffect
{
public:
    /// `content` is the merge panel's, and `mergeAllEff` lies over the list.
    MergeEffect(const Transform& content, Transform& mergeAllEff);

    /// The three pets light up, and their lights fly to the result.
    void PlayOne(Action onEnd);
    void PlayAll(Action onEnd);

    /// Hides everything, and drops the callback.
    void Stop();

    /// Until it is stopped.
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }

private:
    void Fly(const Action& onEnd) const;

    std::array<Transform*, 3> _sources;  ///< Each has a glow, "eff1", and a light that flies, "eff2".
    Transform& _upCenter;
    Transform& _mergeAllEff;
    AsyncHandle _async;
    bool _isPlaying = false;
};
}

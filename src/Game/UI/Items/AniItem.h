#pragma once

#include "Frameworks/Velkor/Behaviour/BaseBehaviour.h"
#include "Frameworks/Velkor/Utils/BezierCurve.h"
#include "Game/Common.h"

#include <optional>

namespace Game
{
/// A sprite that flies along a random curve. Its owner updates it.
class AniItem final : public BaseBehaviour
{
public:
    static constexpr float OFFSET = 200;  ///< The most by which a curve bends.

    using BaseBehaviour::BaseBehaviour;

    /// From where it is now to `pos`, in `time` seconds. With `scale` it shrinks to half its size on the way.
    void Start(const Vector3& pos, float time, bool scale);

    [[nodiscard]] bool IsDone() const { return _time >= _maxLifeTime; }

    void Update() override;
    void Dispose() override { _bezierCurve.reset(); }

private:
    std::optional<BezierCurve> _bezierCurve;
    float _time = 0;
    float _maxLifeTime = 0;
    bool _scale = false;
};
}

#pragma once

#include "Engine/Scene/Template.h"
#include "Frameworks/Velkor/Pool/SimplePool.h"
#include "Frameworks/Velkor/Utils/BezierCurve.h"
#include "Game/Common.h"

#include <optional>

namespace Game::Fish
{
/// One fish on its way along a curve. It loads its view once, and keeps it while it waits in the pool.
/// A view has its mouth at its origin, and faces up.
class FishItem final : public SimpleRecycleItem<FishItem>
{
public:
    /// The points are in the world. The fish starts `timeRatio` of the way along.
    void Init(Transform& parent, const Vector3& start, const Vector3& ctrl1, const Vector3& ctrl2, const Vector3& end,
              float maxTime, float timeRatio);

    /// Until its view has arrived, a fish waits where it is.
    void OnUpdate();

    /// Hangs the fish on `parent` by its mouth.
    void SetParent(Transform& parent);

    void Dispose() override;

    /// Whether it was still on its path at the last step.
    [[nodiscard]] bool IsAlive() const { return _isAlive; }

private:
    void OnCreate() override;
    void OnRecycle(bool success) override;

    void OnViewLoaded(const Template& look);
    void ShowView(float size);
    void PlaceView();

    std::optional<BezierCurve> _bezierCurve;  ///< None while the fish is not in use.
    Ref<Transform> _parent;
    Ref<Transform> _view;
    float _time = 0;  ///< In seconds of path time, which runs at an uneven pace.
    float _maxTime = 0;
    float _scaleX = 1;
    bool _isAlive = false;
};
}

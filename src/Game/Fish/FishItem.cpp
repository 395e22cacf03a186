/*
 * Moves one pooled fish along a Bezier curve and shows it with a randomly chosen look. The view
 * loads asynchronously, so Init and OnViewLoaded may come in either order, and whichever is second
 * calls ShowView. OnUpdate advances the time until the curve is done, and Dispose hides the view
 * and returns the fish to the pool.
 */
#include "Game/Fish/FishItem.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Frameworks/Velkor/ABSystem/ABManager.h"

namespace Game::Fish
{
namespace
{
constexpr int LOOKS = 5;
constexpr float PACE_MIN = 0.2f;
constexpr float PACE_MAX = 3;

/// The degrees that a fish keeps away from straight up and straight down.
constexpr float STEEPEST = 30;

// The angle is measured from straight up and limited to 30 to 150 degrees, then negated for a fish
// moving right. A tangent of (1, 0) gives -90, and (0, 1) gives 30 instead of 0.
float Heading(const Vector3& tangent)
{
    const float angle = std::clamp(AngleBetween(tangent, {0, 1, 0}), STEEPEST, 180 - STEEPEST);
    return tangent.x > 0 ? -angle : angle;
}
}

void FishItem::OnCreate()
{
    const std::string name = fmt::format("Fish{}", Random::Range(1, LOOKS + 1));
    // Holds the fish weakly, so a load that finishes after it is gone does nothing.
    const auto onLoaded = [weak = std::weak_ptr(Hold(*this)), name](const AssetPtr<Template>& look) {
        if (!look)
            throw Error("There is no template {} in FishScene", name);
        if (const auto self = weak.lock())
            self->OnViewLoaded(*look);
    };
    ABManager::Instance().LoadAssetAsync<Template>("FishScene", name, onLoaded);
}

void FishItem::OnViewLoaded(const Template& look)
{
    _view = look.Instantiate().GetTransform();
    // A curve means that Init has already run; without one the view waits hidden.
    if (_bezierCurve)
        ShowView(Random::Range(0.6f, 1.0f));
    else
        _view->SetActive(false);
}

void FishItem::Init(Transform& parent, const Vector3& start, const Vector3& ctrl1, const Vector3& ctrl2,
                    const Vector3& end, float maxTime, float timeRatio)
{
    _scaleX = start.x < end.x ? -1 : 1;
    _parent = parent;
    _time = maxTime * timeRatio;
    _maxTime = maxTime;
    _bezierCurve.emplace(start, end, ctrl1, ctrl2);
    _isAlive = true;
    if (_view)
        ShowView(Random::Range(0.8f, 1.2f));
}

void FishItem::ShowView(float size)
{
    _view->SetParent(&*_parent);
    _view->SetLocalScale({_scaleX * size, size, size});
    _view->SetActive(true);
    PlaceView();
}

void FishItem::PlaceView()
{
    const float t = _time / _maxTime;
    _view->SetPosition(_bezierCurve->GetPoint(t));
    _view->SetLocalRotation(Heading(_bezierCurve->GetTangent(t)));
}

void FishItem::OnUpdate()
{
    if (!_bezierCurve)
        return;
    // Tested before the time advances, so PlaceView never gets a t above 1.
    _isAlive = _time <= _maxTime;
    // The time stands still until the view is there, so a slow load doesn't use up the swim.
    if (!_isAlive || !_view)
        return;
    PlaceView();
    _time += Time::DeltaTime() * Random::Range(PACE_MIN, PACE_MAX);
}

void FishItem::SetParent(Transform& parent)
{
    if (!_view)
        return;
    _view->SetParent(&parent);
    _view->SetLocalPosition(Vector3(0));
}

void FishItem::Dispose()
{
    // Without a curve OnUpdate does nothing, and a view that loads later stays hidden.
    _bezierCurve.reset();
    if (_view)
        _view->SetActive(false);
    SimpleRecycleItem::Dispose();
}

void FishItem::OnRecycle(bool success)
{
    if (!success && _view)
        _view->Owner().Destroy();
}
}

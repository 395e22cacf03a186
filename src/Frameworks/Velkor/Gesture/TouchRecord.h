#pragma once

#include "Engine/Input/Input.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor::Gesture
{
struct TouchItem
{
    int Id = 0;  ///< The engine's finger id + 1.
    Vector2 Position{0};
    TouchPhase Phase = TouchPhase::Began;  ///< Began, moved or ended.
    float Time = 0;
};

/// The touches of one frame.
class TouchRecord
{
public:
    /// Stationary is stored as moved, and cancelled as ended.
    void Process(int id, Vector2 position, TouchPhase phase, float time);
    void Clear() { _touches.clear(); }

    [[nodiscard]] int GetCount() const { return static_cast<int>(_touches.size()); }
    [[nodiscard]] const TouchItem* GetTouchItem(int id) const;

    /// The first finger, while it is the only one.
    [[nodiscard]] const TouchItem* GetSingleTouch() const { return GetCount() == 1 ? GetTouchItem(1) : nullptr; }

    [[nodiscard]] bool IsPointerOverCanvas() const;

private:
    std::vector<TouchItem> _touches;
};
}

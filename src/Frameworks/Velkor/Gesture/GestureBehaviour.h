#pragma once

#include "Engine/Scene/Script.h"
#include "Frameworks/Velkor/Gesture/Listeners.h"

#include <optional>

namespace Velkor::Gesture
{
/// Runs one recogniser of each kind on the raw touches of the whole screen, wherever its object is.
///
///     root.Add<GestureBehaviour>().SetOnClickListener(ClickListener([this](const ClickInfo& tap) { ... }));
class GestureBehaviour final : public Script
{
public:
    /// Each replaces the listener of its kind; none removes it.
    void SetOnTouchListener(std::optional<TouchListener> listener) { _touchListener = Share(std::move(listener)); }
    void SetOnClickListener(std::optional<ClickListener> listener) { _clickListener = Share(std::move(listener)); }
    void SetOnMoveListener(std::optional<MoveListener> listener) { _moveListener = Share(std::move(listener)); }
    void SetOnZoomListener(std::optional<ZoomListener> listener) { _zoomListener = Share(std::move(listener)); }

    [[nodiscard]] bool IsPointerOverCanvas() const;

private:
    template <class T>
    static std::shared_ptr<IListerer> Share(std::optional<T> listener)
    {
        return listener ? std::make_shared<T>(std::move(*listener)) : nullptr;
    }

    void OnUpdate() override;

    TouchRecord _touchRecord;
    std::shared_ptr<IListerer> _touchListener;
    std::shared_ptr<IListerer> _clickListener;
    std::shared_ptr<IListerer> _moveListener;
    std::shared_ptr<IListerer> _zoomListener;
};
}

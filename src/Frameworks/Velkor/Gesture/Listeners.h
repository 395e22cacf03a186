#pragma once

#include "Frameworks/Velkor/Gesture/TouchRecord.h"

#include <array>

namespace Velkor::Gesture
{
/// Positions are screen pixels.
struct ListenerInfo
{
    bool IsOverCanvas = false;  ///< The finger went down on the UI.
};

struct TouchInfo : ListenerInfo
{
    Vector2 Position{0};
    bool IsDown = false;
    bool IsUp = false;
};

struct ClickInfo : ListenerInfo
{
    Vector2 Position{0};  ///< Where the finger went down.
};

struct MoveInfo : ListenerInfo
{
    Vector2 StartPosition{0};
    Vector2 Position{0};
    Vector2 Detal{0};  ///< Since the previous frame.
};

struct ZoomInfo : ListenerInfo
{
    std::array<Vector2, 2> StartPositions{};
    std::array<Vector2, 2> Positions{};
    float DetalDis = 0;  ///< How far the fingers have spread since the previous frame.
};

class IListerer
{
public:
    virtual ~IListerer() = default;
    virtual void Detect(const TouchRecord& record, bool isOverCanvas) = 0;
    virtual void Reset() = 0;
};

/// Follows a single finger from down to up.
class TouchListener final : public IListerer
{
public:
    explicit TouchListener(std::function<void(const TouchInfo&)> onTouch) : _onTouch(std::move(onTouch)) {}

    void Detect(const TouchRecord& record, bool isOverCanvas) override;
    void Reset() override { _isDown = _isOverCanvas = false; }

private:
    std::function<void(const TouchInfo&)> _onTouch;
    bool _isDown = false;
    bool _isOverCanvas = false;
};

/// Recognises `count` taps in a row, each beginning within the time threshold of the end of the one before.
class ClickListener final : public IListerer
{
public:
    explicit ClickListener(std::function<void(const ClickInfo&)> onClick, int count = 1)
        : _onClick(std::move(onClick)), _requireCount(count)
    {
    }

    void Detect(const TouchRecord& record, bool isOverCanvas) override;
    void Reset() override;

private:
    void Release(const TouchItem& touch);

    std::function<void(const ClickInfo&)> _onClick;
    int _requireCount;
    int _count = 0;
    bool _isDown = false;
    bool _isOverCanvas = false;
    Vector2 _downPosition{0};
    float _downTime = 0;
    float _upTime = 0;
};

/// Recognises a drag of a single finger. A second finger breaks it off without a finish.
class MoveListener final : public IListerer
{
public:
    explicit MoveListener(std::function<void(const MoveInfo&)> onMove, Action onMoveStart = {},
                          Action onMoveFinish = {})
        : _onMove(std::move(onMove)), _onMoveStart(std::move(onMoveStart)), _onMoveFinish(std::move(onMoveFinish))
    {
    }

    void Detect(const TouchRecord& record, bool isOverCanvas) override;
    void Reset() override { _isDown = _isStart = _isOverCanvas = false; }

private:
    std::function<void(const MoveInfo&)> _onMove;
    Action _onMoveStart;
    Action _onMoveFinish;
    bool _isDown = false;
    bool _isStart = false;
    bool _isOverCanvas = false;
    Vector2 _downPosition{0};
    Vector2 _lastPosition{0};
};

/// Recognises the first two fingers spreading or pinching.
class ZoomListener final : public IListerer
{
public:
    explicit ZoomListener(std::function<void(const ZoomInfo&)> onZoom, Action onZoomFinish = {})
        : _onZoom(std::move(onZoom)), _onZoomFinish(std::move(onZoomFinish))
    {
    }

    void Detect(const TouchRecord& record, bool isOverCanvas) override;
    void Reset() override { _isStart = false; }

private:
    std::function<void(const ZoomInfo&)> _onZoom;
    Action _onZoomFinish;
    bool _isStart = false;
    std::array<Vector2, 2> _downPositions{};
    float _lastDistance = 0;
};
}

#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine
{
/// Turns touches into pointer events, at the start of each frame.
class EventSystem
{
public:
    /// How far a finger moves, in pixels, before its press becomes a drag.
    static constexpr float DRAG_THRESHOLD = 20;

    /// The topmost object that takes a touch at a screen point: by its graphic, or by being a button.
    [[nodiscard]] static Transform* Raycast(Vector2 point);

    /// Whether that finger is on the screen in this frame, and over an object that takes touches.
    [[nodiscard]] static bool IsPointerOverUi(int fingerId = 0);

    /// The nearest object, from `start` upwards, with a running `Handler`.
    template <class Handler>
    [[nodiscard]] static Transform* FindHandler(Transform* start)
    {
        while (start && HandlersOf<Handler>(*start).empty())
            start = start->Parent();
        return start;
    }

    /// Calls each running handler of `target`, which may be null: `Send(parent, &IDragHandler::OnDrag, event)`.
    template <class Handler>
    static void Send(Transform* target, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event);

private:
    friend class Application;

    static void Update();

    template <class Handler>
    [[nodiscard]] static std::vector<Handler*> HandlersOf(const Transform& object)
    {
        std::vector<Handler*> handlers;
        for (const auto& component : object.Owner().Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsRunning())
                handlers.push_back(handler);
        return handlers;
    }
};

template <class Handler>
void EventSystem::Send(Transform* target, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event)
{
    if (target)
        for (Handler* handler : HandlersOf<Handler>(*target))
            Guarded([&] { (handler->*hook)(event); });
}
}

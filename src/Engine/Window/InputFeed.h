#pragma once

#include "Engine/Window/Letterbox.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace Engine
{
/// Hands a window's mouse, touch and keyboard events to `Input`.
class InputFeed
{
public:
    void Handle(const SDL_Event& event, const Letterbox& letterbox);

private:
    void HandleFinger(const SDL_Event& event, const Letterbox& letterbox);

    std::map<int64_t, int> _fingerIds;  ///< By the system's id. A new finger takes the lowest that is free.
};
}

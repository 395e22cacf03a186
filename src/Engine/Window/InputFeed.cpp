/*
 * Translates SDL events into calls on Input, with positions converted from the window to the
 * game's screen. The left mouse button acts as a finger with a fixed id, while real touches get
 * small ids from a map that lives from finger down to finger up. Losing the focus cancels the
 * touches and empties that map.
 */
#include "Engine/Window/InputFeed.h"

#include "Engine/Input/Input.h"

#include <SDL.h>

namespace Engine
{
namespace
{
constexpr int MOUSE_FINGER = 0;

EditKey EditKeyOf(SDL_Keycode key)
{
    switch (key)
    {
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Enter;
    case SDLK_ESCAPE: return EditKey::Escape;
    default: return EditKey::None;
    }
}

/// The bars beside the screen take no press.
void Press(int fingerId, Vector2 position, const Letterbox& letterbox)
{
    if (Rect{{0, 0}, letterbox.Screen}.Contains(position))
        Input::FingerDown(fingerId, position);
}
}

void InputFeed::Handle(const SDL_Event& event, const Letterbox& letterbox)
{
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Press(MOUSE_FINGER, letterbox.ToScreen({event.button.x, event.button.y}), letterbox);
        break;
    case SDL_MOUSEBUTTONUP:
        // Unlike a press, a release is passed on even over the bars, so a drag that ends there
        // still ends.
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FingerUp(MOUSE_FINGER, letterbox.ToScreen({event.button.x, event.button.y}));
        break;
    case SDL_MOUSEMOTION: Input::FingerMove(MOUSE_FINGER, letterbox.ToScreen({event.motion.x, event.motion.y})); break;
    case SDL_MOUSEWHEEL:
        Input::TurnWheel(letterbox.ToScreen({event.wheel.mouseX, event.wheel.mouseY}),
                         {event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event, letterbox); break;
    case SDL_TEXTINPUT: Input::TypeText(event.text.text); break;
    case SDL_KEYDOWN:
        // Keys without an editing role are dropped here; typed characters arrive as SDL_TEXTINPUT.
        if (const EditKey key = EditKeyOf(event.key.keysym.sym); key != EditKey::None)
            Input::PressKey(key);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        {
            Input::CancelTouches();
            // Later moves and releases of the cancelled fingers then find no entry and are
            // ignored.
            _fingerIds.clear();
        }
        break;
    default: break;
    }
}

void InputFeed::HandleFinger(const SDL_Event& event, const Letterbox& letterbox)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives touch positions as shares of the window, so 0.5 across a window 800 wide becomes
    // 400.
    const Vector2 position = letterbox.ToScreen(Vector2(finger.x, finger.y) * letterbox.Window);
    // Only touch screens start a finger. A trackpad reports touches too, but they do not point at
    // a place in the window.
    if (event.type == SDL_FINGERDOWN && SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
    {
        // With ids 0 and 2 in use, a new finger gets 1.
        int id = 0;
        while (std::ranges::any_of(_fingerIds, [&](const auto& entry) { return entry.second == id; }))
            ++id;
        _fingerIds[finger.fingerId] = id;
        return Press(id, position, letterbox);
    }

    const auto known = _fingerIds.find(finger.fingerId);
    if (known == _fingerIds.end())
        return;
    if (event.type == SDL_FINGERMOTION)
        return Input::FingerMove(known->second, position);
    // The id is read from the entry, so the entry goes last, which frees the id for the next
    // finger.
    Input::FingerUp(known->second, position);
    _fingerIds.erase(known);
}
}

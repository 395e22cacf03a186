#pragma once

#include "Engine/Core/Math.h"

#include <string>
#include <vector>

namespace Engine
{
enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Cancelled,
};

struct Touch
{
    int FingerId = 0;     ///< The mouse is finger 0.
    Vector2 Position{0};  ///< Screen pixels from the bottom left.
    Vector2 Delta{0};     ///< Since the previous frame.
    TouchPhase Phase = TouchPhase::Began;

    [[nodiscard]] bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

enum class EditKey
{
    None,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Enter,
    Escape,
};

/// Typed text in UTF-8, or else an editing key.
struct Keystroke
{
    std::string Text;
    EditKey Key = EditKey::None;
};

struct WheelTurn
{
    Vector2 Position{0};
    Vector2 Notches{0};  ///< y is positive away from the user.
};

/// What the player does. The host feeds it in between frames, and it stands still within one.
class Input
{
public:
    /// Every finger that is down, and those lifted in this frame, in the order in which they came.
    [[nodiscard]] static const std::vector<Touch>& Touches();
    [[nodiscard]] static const std::vector<Keystroke>& Keystrokes();
    [[nodiscard]] static const std::vector<WheelTurn>& WheelTurns();

    /// A finger changes phase at most once a frame: a press and release that come together are spread over two.
    static void FingerDown(int fingerId, Vector2 position);
    static void FingerMove(int fingerId, Vector2 position);  ///< Ignored unless the finger is down.
    static void FingerUp(int fingerId, Vector2 position);

    /// Lifts every finger without a click, as when the window loses the focus.
    static void CancelTouches();

    static void TurnWheel(Vector2 position, Vector2 notches);
    static void TypeText(std::string text);
    static void PressKey(EditKey key);

private:
    friend class Application;

    static void BeginFrame();
};
}

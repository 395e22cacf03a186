/*
 * Holds one shared pair of distance and time limits.
 */
#pragma once

namespace Velkor::Gesture
{
/// The thresholds that the recognisers share.
class GestureSetting
{
public:
    [[nodiscard]] static GestureSetting& Instance()
    {
        static GestureSetting instance;
        return instance;
    }

    /// Pixels.
    [[nodiscard]] float GetDisThreshold() const { return _disThreshold; }
    void SetDisThreshold(float pixels) { _disThreshold = pixels; }

    /// Real seconds.
    [[nodiscard]] float GetTimeThreshold() const { return _timeThreshold; }
    void SetTimeThreshold(float seconds) { _timeThreshold = seconds; }

private:
    GestureSetting() = default;

    // A click may drift by exactly 30 and still count; a move starts at 30.
    float _disThreshold = 30;
    // Limits both the length of a press and the gap between taps.
    float _timeThreshold = 0.5f;
};
}

#pragma once

#include <chrono>
#include <cstdint>

namespace Engine
{
/// The clocks of the running application, in seconds. They stand still within a frame.
class Time
{
public:
    /// A frame counts for no more game time than this, so that a stall does not skip play.
    static constexpr float MAX_DELTA = 1.0f / 3;

    [[nodiscard]] static float DeltaTime() { return _delta; }
    [[nodiscard]] static float Elapsed() { return static_cast<float>(_elapsed); }

    /// Real time is neither scaled nor capped.
    [[nodiscard]] static float RealDeltaTime() { return _realDelta; }
    [[nodiscard]] static float RealElapsed() { return static_cast<float>(_realElapsed); }

    [[nodiscard]] static int64_t FrameCount() { return _frameCount; }

    [[nodiscard]] static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale; }

    /// The date and time of day, from the host's clock.
    [[nodiscard]] static std::chrono::system_clock::time_point UtcNow();

private:
    friend class Application;

    static void Advance(float realSeconds);

    static inline float _delta = 0;
    static inline float _realDelta = 0;
    static inline float _scale = 1;
    static inline double _elapsed = 0;
    static inline double _realElapsed = 0;
    static inline int64_t _frameCount = 0;
};
}

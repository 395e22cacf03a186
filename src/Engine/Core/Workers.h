#pragma once

#include <functional>

namespace Engine
{
/// A few threads for the engine's own work in the background, such as decoding pictures. The game's logic never runs
/// on them. Work that has not begun when the process ends is dropped, and so is all work where the system gave no
/// thread; work that has begun is finished first.
class Workers
{
public:
    /// Runs `work` on one of the threads, in the order of posting. It must own or share all that it touches, and keep
    /// its errors to itself.
    static void Post(std::function<void()> work);
};
}

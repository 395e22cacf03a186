#pragma once

#include "Engine/Core/Math.h"

#include <filesystem>
#include <vector>

namespace Engine
{
class ScreenCapture
{
public:
    /// Has the next frame that is drawn written to `file` as a PNG. A failure is logged.
    static void Request(std::filesystem::path file) { _files.push_back(std::move(file)); }

private:
    friend class GraphicsDevice;

    static void Fulfil(const Rect& viewport);

    static inline std::vector<std::filesystem::path> _files;
};
}

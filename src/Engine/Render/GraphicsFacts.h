#pragma once

#include <string>

namespace Engine
{
enum class TargetFormat
{
    Rgba8,
    Rgb565,
    Depth,
    RgbaFloat,
};

/// What the graphics driver says of itself. The names are empty until there is a graphics device.
struct GraphicsFacts
{
    [[nodiscard]] static const GraphicsFacts& Current();

    /// Asks the current context.
    static void Gather();

    [[nodiscard]] bool Supports(TargetFormat format) const
    {
        return format != TargetFormat::RgbaFloat || HasFloatTargets;
    }

    std::string Interface = "OpenGLES3";
    std::string DeviceName;
    std::string Vendor;
    std::string Version;
    int QualityLevel = 0;  ///< The engine has just one.
    int ShaderLevel = 0;   ///< 31 for version 3.1.
    int MaxVertexStorageBuffers = 0;
    bool UvStartsAtTop = false;
    bool SupportsAstc = false;
    bool SupportsCompute = false;
    bool HasFloatTargets = false;
};
}

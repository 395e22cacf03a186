/*
 * Writes the viewport's pixels as a PNG to every requested path, emptying the list first so that
 * none is retried.
 */
#include "Engine/Render/ScreenCapture.h"

#include "Engine/Core/Files.h"
#include "Engine/Render/GraphicsDevice.h"

#include <utility>

namespace Engine
{
void ScreenCapture::Fulfil(const Rect& viewport)
{
    for (const std::filesystem::path& file : std::exchange(_files, {}))
        Guarded([&] { WriteFileAtomically(file, GraphicsDevice::Read(viewport.Size(), viewport.Min).ToPng()); });
}
}

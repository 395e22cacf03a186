#pragma once

#include "Engine/Render/Mipmaps.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace Engine
{
/// A picture's mipmaps, decoded on a worker thread ahead of its first draw. The worker shares the picture's bytes, so
/// that the texture may go at any moment; whoever lets go of it last frees it.
class TextureDecoding
{
public:
    [[nodiscard]] static std::shared_ptr<TextureDecoding> Start(std::shared_ptr<const std::string> png,
                                                                Mipmaps mipmaps);

    [[nodiscard]] Mipmaps Layout() const { return _mipmaps; }

    /// The pixels, at most once. Waits while a worker decodes them. None when the picture is damaged, or when no worker
    /// had begun, which then never will: decoding it at once is sooner than waiting for the queue.
    [[nodiscard]] std::optional<Bitmap> Take();

private:
    enum class Step
    {
        Queued,
        Decoding,
        Done,
        Taken,
    };

    TextureDecoding(std::shared_ptr<const std::string> png, Mipmaps mipmaps);
    void Decode();

    const std::shared_ptr<const std::string> _png;
    const Mipmaps _mipmaps;
    std::mutex _mutex;
    std::condition_variable _done;
    Step _step = Step::Queued;
    std::optional<Bitmap> _pixels;
};
}

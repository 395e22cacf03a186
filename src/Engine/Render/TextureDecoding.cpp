/*
 * Hands a decoded picture from a worker to the thread that draws it. `_step` decides under the
 * mutex who gets there first: `Take` claims a job that is still queued, and `Decode` then returns
 * without working.
 */
#include "Engine/Render/TextureDecoding.h"

#include "Engine/Core/Workers.h"

#include <utility>

namespace Engine
{
TextureDecoding::TextureDecoding(std::shared_ptr<const std::string> png, Mipmaps mipmaps)
    : _png(std::move(png)), _mipmaps(mipmaps)
{
}

std::shared_ptr<TextureDecoding> TextureDecoding::Start(std::shared_ptr<const std::string> png, Mipmaps mipmaps)
{
    // `make_shared` cannot reach the private constructor.
    std::shared_ptr<TextureDecoding> decoding(new TextureDecoding(std::move(png), mipmaps));
    // A picture that is let go of before a worker comes to it is never decoded.
    Workers::Post([weak = std::weak_ptr(decoding)] {
        if (const auto decoding = weak.lock())
            decoding->Decode();
    });
    return decoding;
}

std::optional<Bitmap> TextureDecoding::Take()
{
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _step != Step::Decoding; });
    // Every outcome ends in `Taken`, so a second call gets nothing.
    const Step step = std::exchange(_step, Step::Taken);
    return step == Step::Done ? std::exchange(_pixels, std::nullopt) : std::nullopt;
}

void TextureDecoding::Decode()
{
    {
        const std::scoped_lock lock(_mutex);
        if (_step != Step::Queued)
            return;
        _step = Step::Decoding;
    }

    std::optional<Bitmap> pixels;
    try
    {
        // The lock is not held while decoding, so `Take` can get in and wait on the condition.
        pixels = _mipmaps.Decode(*_png);
    }
    catch (const std::exception&)
    {
        // Decoding it again on the main thread reports the damage there.
    }

    {
        const std::scoped_lock lock(_mutex);
        _pixels = std::move(pixels);
        // Reached after a failure too, or `Take` would wait for ever.
        _step = Step::Done;
    }
    _done.notify_all();
}
}

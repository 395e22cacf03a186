#include "Engine/Assets/ArchiveRequest.h"

#include "Engine/Core/Time.h"

#include <system_error>

namespace Engine
{
namespace
{
/// Runs `read` on a thread of its own. Where the system gives no thread, the read waits for `Result`, which then runs
/// it on its caller's thread, a frame later as ever.
template <class Read>
std::future<ArchiveContents> Begin(Read read)
{
    // Shared, so that what a refused thread was given is still there for the read without it.
    const auto shared = std::make_shared<Read>(std::move(read));
    try
    {
        return std::async(std::launch::async, [shared] { return (*shared)(); });
    }
    catch (const std::system_error&)
    {
        return std::async(std::launch::deferred, [shared] { return (*shared)(); });
    }
}
}

ArchiveRequest::ArchiveRequest(std::future<ArchiveContents> contents)
    : _contents(std::move(contents)), _startFrame(Time::FrameCount())
{
}

ArchiveRequest ArchiveRequest::FromFile(std::filesystem::path file)
{
    return ArchiveRequest(Begin([file = std::move(file)] { return ArchiveContents::Read(file); }));
}

ArchiveRequest ArchiveRequest::FromBytes(std::string bytes)
{
    return ArchiveRequest(Begin([bytes = std::move(bytes)] { return ArchiveContents::Unpack(bytes); }));
}

bool ArchiveRequest::IsDone() const
{
    return Time::FrameCount() > _startFrame;
}

std::shared_ptr<Archive> ArchiveRequest::Result()
{
    try
    {
        if (_contents.valid())
            _archive = Archive::Open(_contents.get());
    }
    catch (const Error& error)
    {
        _failure = error.what();
    }
    return _archive;
}
}

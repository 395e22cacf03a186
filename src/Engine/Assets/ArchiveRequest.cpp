#include "Engine/Assets/ArchiveRequest.h"

#include "Engine/Core/Time.h"

namespace Engine
{
ArchiveRequest::ArchiveRequest(std::future<ArchiveContents> contents)
    : _contents(std::move(contents)), _startFrame(Time::FrameCount())
{
}

ArchiveRequest ArchiveRequest::FromFile(std::filesystem::path file)
{
    return ArchiveRequest(std::async(std::launch::async, ArchiveContents::Read, std::move(file)));
}

ArchiveRequest ArchiveRequest::FromBytes(std::string bytes)
{
    return ArchiveRequest(std::async(std::launch::async, ArchiveContents::Unpack, std::move(bytes)));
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

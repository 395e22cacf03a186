#pragma once

#include "Engine/Assets/Archive.h"
#include "Engine/Assets/ArchiveContents.h"

#include <cstdint>
#include <future>

namespace Engine
{
/// Opens an archive on a worker thread, or in `Result` where the system gives no thread. It is done in the next frame,
/// however long the worker takes, so that a run replays the same on any disk.
class ArchiveRequest
{
public:
    [[nodiscard]] static ArchiveRequest FromFile(std::filesystem::path file);
    [[nodiscard]] static ArchiveRequest FromBytes(std::string bytes);

    [[nodiscard]] bool IsDone() const;
    [[nodiscard]] float Progress() const { return IsDone() ? 1 : 0; }

    /// The open archive. Null when it is missing or damaged, for a reason that `Failure` gives.
    [[nodiscard]] std::shared_ptr<Archive> Result();

    /// Why there is no archive, naming the file; empty until `Result` has failed.
    [[nodiscard]] const std::string& Failure() const { return _failure; }

private:
    explicit ArchiveRequest(std::future<ArchiveContents> contents);

    std::future<ArchiveContents> _contents;
    std::shared_ptr<Archive> _archive;
    std::string _failure;
    int64_t _startFrame;
};
}

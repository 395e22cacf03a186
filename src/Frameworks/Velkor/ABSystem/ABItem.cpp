/*
 * Takes one archive from its first request to its closing, one step per Update. A remote archive
 * is downloaded and then opened from its bytes; a local one is opened from its file, with one
 * fresh copy from the package if that fails. Ready means that the attempt is over, not that it
 * succeeded, so users must check Main for null. A ready archive closes once no reference and no
 * waiting group is left.
 */
#include "Frameworks/Velkor/ABSystem/ABItem.h"

#include "Engine/Core/Application.h"
#include "Engine/Net/HttpClient.h"
#include "Frameworks/Velkor/ABSystem/ABCopier.h"

namespace Velkor::ABSystem
{
ABItem::ABItem(std::string name, std::string path, bool isNetAsset)
    : _name(std::move(name)), _path(std::move(path)), _isNetAsset(isNetAsset)
{
}

void ABItem::Load()
{
    // Counts each caller, also while the archive is loading or ready. A closed item only counts
    // and does not load again, so LoadABItem makes a new one.
    ++_rc;
    if (_status != State::None)
        return;
    _status = State::Loading;
    if (_isNetAsset)
        _netRequest = HttpClient::Send({_path});
    else
        _request = ArchiveRequest::FromFile(_path);
}

void ABItem::Unload(bool immediately)
{
    // Stops at 0, so a surplus release cannot cancel a later Load.
    _rc = std::max(_rc - 1, 0);
    // An immediate unload ignores remaining references and waiting groups, but an archive that is
    // still loading is not closed here.
    if (immediately && IsDone())
        Close();
}

void ABItem::Update()
{
    // At most one of the three is set, as each poll clears its own before it starts the next
    // stage.
    if (_netRequest)
        PollDownload();
    else if (_copy)
        PollCopy();
    else if (_request)
        PollRequest();
    else if (IsDone() && _rc == 0 && _pendingGroups == 0)
        Close();
}

void ABItem::PollDownload()
{
    _progress = _netRequest->Progress;
    if (!_netRequest->IsDone)
        return;

    // Clears the member so that the next Update goes on to the open request, while the local
    // pointer keeps the body and error readable.
    const auto download = std::exchange(_netRequest, nullptr);
    _progress = 1;
    if (download->Succeeded())
        _request = ArchiveRequest::FromBytes(download->Body);
    else
    {
        Log::Error("[ABManager] can not download [{}] : {}", _name, download->Error);
        // Ready without an archive lets the waiting group finish; left in Loading, it would wait
        // forever.
        _status = State::Ready;
    }
}

void ABItem::PollCopy()
{
    if (!_copy->IsDone)
        return;
    const auto copy = std::exchange(_copy, nullptr);
    if (copy->Error.empty())
        _request = ArchiveRequest::FromFile(_path);
    else
    {
        _status = State::Ready;
        Application::Fail(fmt::format("[ABManager] can not copy [{}] again from the package : {}", _name, copy->Error));
    }
}

void ABItem::PollRequest()
{
    // After a download the progress is already 1, and opening starts its own count; the maximum
    // keeps the value from falling back.
    _progress = std::max(_progress, _request->Progress());
    if (!_request->IsDone())
        return;
    // The result and the error text are taken before the request is reset.
    _main = _request->Result();
    const std::string error = _request->Failure();
    _request.reset();
    if (_main)
        _status = State::Ready;
    else if (_isNetAsset)
    {
        Log::Error("[ABManager] can not open [{}] : {}", _name, error);
        _status = State::Ready;
    }
    else if (!std::exchange(_copiedAgain, true))
    {
        Log::Warning("[ABManager] can not open [{}], so it is copied again from the package : {}", _name, error);
        // Send adds both folders itself, so it gets the file name alone.
        _copy = ABCopier::Send(std::filesystem::path(_path).filename());
    }
    else
    {
        _status = State::Ready;
        Application::Fail(
            fmt::format("[ABManager] can not open [{}], even as copied again from the package : {}", _name, error));
    }
}

void ABItem::Close()
{
    _main.reset();
    _status = State::Unload;
}
}

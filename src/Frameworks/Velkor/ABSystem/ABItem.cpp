#include "Frameworks/Velkor/ABSystem/ABItem.h"

#include "Engine/Net/HttpClient.h"

namespace Velkor::ABSystem
{
ABItem::ABItem(std::string name, std::string path, bool isNetAsset)
    : _name(std::move(name)), _path(std::move(path)), _isNetAsset(isNetAsset)
{
}

void ABItem::Load()
{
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
    _rc = std::max(_rc - 1, 0);
    if (immediately && IsDone())
        Close();
}

void ABItem::Update()
{
    if (_netRequest)
        PollDownload();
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

    const auto download = std::exchange(_netRequest, nullptr);
    _progress = 1;
    if (download->Succeeded())
        _request = ArchiveRequest::FromBytes(download->Body);
    else
    {
        Log::Error("[ABManager] can not download [{}] : {}", _name, download->Error);
        _status = State::Ready;
    }
}

void ABItem::PollRequest()
{
    _progress = std::max(_progress, _request->Progress());
    if (!_request->IsDone())
        return;
    _main = _request->Result();
    _request.reset();
    _status = State::Ready;
}

void ABItem::Close()
{
    _main.reset();
    _status = State::Unload;
}
}

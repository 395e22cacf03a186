#include "Frameworks/Velkor/ABSystem/ABCopier.h"

#include "Engine/Core/Application.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/Url.h"
#include "Frameworks/Velkor/ABSystem/ABPathResolve.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"

namespace Velkor::ABSystem
{
void ABCopier::Copy(std::vector<std::string> files, bool force, ABManager::CopyCallback progress,
                    ABManager::FinishCallback finish)
{
    const auto copier = std::make_shared<ABCopier>();
    copier->_files = std::move(files);
    copier->_force = force;
    copier->_progress = std::move(progress);
    copier->_finish = std::move(finish);
    copier->CopyRemaining();
}

void ABCopier::CopyRemaining()
{
    while (_next < _files.size())
    {
        const std::string& name = _files[_next++];
        std::error_code unreadable;
        if (_force || !exists(ABPathResolve::GetExtendAssetBundlePath() / name, unreadable))
            return CopyBuildInToExtend(name);
        Invoke(_progress, name, 1.0f);
    }
    Invoke(_finish, true);
}

void ABCopier::CopyBuildInToExtend(const std::string& name)
{
    Log::Info("CopyBuildInToExtend start {}", name);

    // The target appears whole or not at all, so a copy that is cut short is made again at the next start.
    const auto transfer = HttpClient::Send({.Url = Url::FromFile(Application::PackageFolder() / name),
                                            .TargetFile = ABPathResolve::GetExtendAssetBundlePath() / name});
    const auto self = shared_from_this();
    const auto poll = [self, name, transfer] {
        Log::Info("copy {} : {}", name, transfer->Progress);
        Invoke(self->_progress, name, transfer->Progress);
        return transfer->IsDone;
    };
    AsyncManager::Instance().WaitUntil(poll, [self, name, transfer] { self->OnCopied(name, transfer->Error); });
}

void ABCopier::OnCopied(const std::string& name, const std::string& error)
{
    if (error.empty())
    {
        Log::Info("copy {} success", name);
        Invoke(_progress, name, 1.0f);
        CopyRemaining();
    }
    else
    {
        Log::Info("copy {} error : {}", name, error);
        Invoke(_progress, name, 0.0f);
        Invoke(_finish, false);
    }
}
}

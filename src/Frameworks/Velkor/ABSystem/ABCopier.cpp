/*
 * Works through a list of files, skipping those already in place and fetching the others from the
 * package by file transfer. CopyRemaining starts at most one transfer and returns; AsyncManager
 * polls it and then calls OnCopied, which goes back to CopyRemaining or ends the run. The position
 * in the list is kept in _next between these steps. Progress is reported per file, from 0 to 1,
 * and finish is called once, at the end or on the first failure.
 */
#include "Frameworks/Velkor/ABSystem/ABCopier.h"

#include "Engine/Core/Application.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/Url.h"
#include "Frameworks/Velkor/ABSystem/ABPathResolve.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"

namespace Velkor::ABSystem
{
namespace
{
namespace fs = std::filesystem;

/// A copy that was cut short, or changed since, mostly differs in size. Other damage shows when the archive is opened.
bool IsInPlace(const ABIndex::File& file)
{
    const fs::path target = ABPathResolve::GetExtendAssetBundlePath() / file.Name;
    std::error_code unreadable;
    const fs::file_status status = fs::status(target, unreadable);
    // A missing target is the normal case on a first run, so it is copied without a warning.
    if (!exists(status))
        return false;

    const uintmax_t size = is_regular_file(status) ? fs::file_size(target, unreadable) : 0;
    // A size of 0 in the manifest accepts a regular file of any length. The manifest's size is
    // signed and the disk's unsigned, so cmp_equal compares them by value, without a conversion
    // that could make a negative size match.
    if (is_regular_file(status) && !unreadable && (file.Size == 0 || std::cmp_equal(size, file.Size)))
        return true;

    Log::Warning("[ABManager] {} is not as the manifest gives it, so it is copied again", file.Name);
    // A folder would stand in the copy's way. It is ours, since it bears an archive's name in the archive folder.
    if (is_directory(status))
        fs::remove_all(target, unreadable);
    return false;
}
}

void ABCopier::Copy(std::vector<ABIndex::File> files, bool force, ABManager::CopyCallback progress, Finish finish)
{
    // Has to be owned by a shared_ptr, since CopyBuildInToExtend calls shared_from_this. Once Copy
    // returns, only the callbacks of the running transfer keep the copier alive. When no file
    // needs copying, finish has already run by then.
    const auto copier = std::make_shared<ABCopier>();
    copier->_files = std::move(files);
    copier->_force = force;
    copier->_progress = std::move(progress);
    copier->_finish = std::move(finish);
    copier->CopyRemaining();
}

std::shared_ptr<const HttpTransfer> ABCopier::Send(const std::string& name)
{
    Log::Info("CopyBuildInToExtend start {}", name);
    // The same name is used on both sides, so the archive folder mirrors the package folder.
    return HttpClient::Send({.Url = Url::FromFile(Application::PackageFolder() / name),
                             .TargetFile = ABPathResolve::GetExtendAssetBundlePath() / name});
}

void ABCopier::CopyRemaining()
{
    while (_next < _files.size())
    {
        // Moves on before the copy starts, so that CopyRemaining, when OnCopied calls it again,
        // begins with the following file.
        const ABIndex::File& file = _files[_next++];
        if (_force || !IsInPlace(file))
            return CopyBuildInToExtend(file.Name);
        // A file that is kept still reports 1, so a caller that counts finished files sees it too.
        Invoke(_progress, file.Name, 1.0f);
    }
    Invoke(_finish, "");
}

void ABCopier::CopyBuildInToExtend(const std::string& name)
{
    const auto transfer = Send(name);
    const auto self = shared_from_this();
    // Holds the copier, the name and the transfer by value, because it runs after this method has
    // returned.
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
        // Sets the file back to 0, since polling may have reported part of it, and leaves the rest
        // of the list untouched.
        Invoke(_progress, name, 0.0f);
        Invoke(_finish, fmt::format("[ABManager] can not copy {} from the package : {}", name, error));
    }
}
}

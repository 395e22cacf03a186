/*
 * Starts file operations on the native side and routes the JSON answers back to the callbacks of
 * the right operation. A request stores its callbacks under a new tag and sends that tag along;
 * the answer returns it as "instance-id", which finds the callbacks again. This lets several
 * operations of one kind run side by side. `OnCreate` must come first, since it fetches the native
 * object and registers the answer handlers.
 */
#include "Frameworks/Velkor.Runtime/PlatformServices/Filesystem/FilesystemService.h"

#include "Frameworks/Velkor.Runtime/PlatformServices/Android/AndroidUtils.h"
#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"

namespace Velkor
{
namespace
{
std::string TagOf(const JsonObject& answer)
{
    return answer.Text("instance-id");
}
}

// One tag serves both maps, so progress and finish answers lead to the same operation.
template <class... Counts>
std::string FilesystemService::Operations<Counts...>::Begin(std::function<void(Counts...)> progress, Finish finish)
{
    std::string tag = NewGuid();
    ProgressCallbacks.Set(tag, std::move(progress));
    FinishCallbacks.Set(tag, std::move(finish));
    return tag;
}

// The progress callback is taken out and dropped before the finish callback runs, so nothing of
// the operation stays behind in the maps.
template <class... Counts>
void FilesystemService::Operations<Counts...>::End(const JsonObject& answer)
{
    ProgressCallbacks.Take(TagOf(answer));
    Invoke(FinishCallbacks.Take(TagOf(answer)), answer.Text("error"));
}

void FilesystemService::OnCreate()
{
    Instance = AndroidUtils::GetInstance(CLSNAME);

    ListenTo(_moves, "FilesystemDidMoveFiles", "FilesystemDidFinishMoveFiles");
    ListenTo(_copies, "FilesystemPlayAssetDidCopyFiles", "FilesystemPlayAssetDidFinishCopyFiles");
    OnJsonAnswer("FileSystemDidRequestObbFileCount", [this](const JsonObject& answer) {
        Invoke(_requestObbFileCountCallbacks.Find(TagOf(answer)), answer.Get<int>("total"), answer.Text("error"));
    });
    // Registered by hand because this progress answer has one count, while `ListenTo` reads both a
    // total and a completed count.
    OnJsonAnswer("FilesystemDidExtractObbFiles", [this](const JsonObject& answer) {
        Invoke(_extractions.ProgressCallbacks.Find(TagOf(answer)), answer.Get<int>("completed"));
    });
    OnJsonAnswer("FilesystemDidFinishExtractObbFiles", [this](const JsonObject& answer) { _extractions.End(answer); });
    OnJsonAnswer("FileSystemRequestPlayAssetPack", [this](const JsonObject& answer) {
        // `Find` leaves the callback in place, as one request may be answered with many statuses.
        Invoke(_requestPlayAssetPackCallbacks.Find(TagOf(answer)), answer.Text("key"), answer.Text("data"));
    });
}

void FilesystemService::ListenTo(Operations<int, int>& operations, const char* progressAnswer, const char* finishAnswer)
{
    // `operations` is captured by reference and must outlive the handlers. The callers pass
    // members of the service, never locals.
    OnJsonAnswer(progressAnswer, [&operations](const JsonObject& answer) {
        Invoke(operations.ProgressCallbacks.Find(TagOf(answer)), answer.Get<int>("total"),
               answer.Get<int>("completed"));
    });
    OnJsonAnswer(finishAnswer, [&operations](const JsonObject& answer) { operations.End(answer); });
}

NativeBytes FilesystemService::ReadFile(const std::string& src) const
{
    // The result comes back directly from the call, so this needs neither a tag nor a callback.
    return Instance.Call<NativeBytes>(READ_FILE, src);
}

void FilesystemService::MoveFiles(const std::string& src, const std::string& dst, bool recursive, Progress progress,
                                  Finish finish)
{
    // `Begin` runs while the arguments are evaluated, so the callbacks are stored before the
    // native side can answer.
    Instance.Call(MOVE_FILES, _moves.Begin(std::move(progress), std::move(finish)), src, dst, recursive);
}

void FilesystemService::RequestObbExtractFileCount(bool needRequestPermission, CountResult result)
{
    const std::string tag = NewGuid();
    // Stored before the call, so that even an immediate answer finds its callback.
    _requestObbFileCountCallbacks.Set(tag, std::move(result));
    Instance.Call(REQUEST_OBB_EXTRACT_FILE_COUNT, tag, needRequestPermission);
}

void FilesystemService::ExtractObbFiles(const std::string& dst, ObbProgress progress, Finish finish)
{
    Instance.Call(EXTRACT_OBB_FILES, _extractions.Begin(std::move(progress), std::move(finish)), dst);
}

void FilesystemService::RequestPlayAssetPack(const std::string& packName, PackStatus result)
{
    const std::string tag = NewGuid();
    _requestPlayAssetPackCallbacks.Set(tag, std::move(result));
    Instance.Call(REQUEST_PLAY_ASSET_PACK, tag, packName);
}

void FilesystemService::RestartDownloadPlayAssetPack(const std::string& packName) const
{
    // Sends just the pack's name: no tag is made and no callback is registered here.
    Instance.Call(RESTART_DOWNLOAD_PLAY_ASSET_PACK, packName);
}

void FilesystemService::ReleasePlayAssetListener()
{
    // Clears the callbacks of all packs, not of a single one, and does so before the native
    // listener is released.
    _requestPlayAssetPackCallbacks.Clear();
    Instance.Call(RELEASE_PLAY_ASSET_LISTENER);
}

void FilesystemService::CopyPlayAssetFiles(const std::string& src, const std::string& dst, bool recursive,
                                           Progress progress, Finish finish)
{
    // Kept in `_copies`, apart from moves, because asset pack copies have their own pair of
    // answers.
    Instance.Call(COPY_PLAY_ASSET_FILES, _copies.Begin(std::move(progress), std::move(finish)), src, dst, recursive);
}
}

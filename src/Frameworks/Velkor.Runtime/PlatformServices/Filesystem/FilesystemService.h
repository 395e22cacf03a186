/*
 * Declares the file service and the callback stores behind its long operations. `ReadFile` returns
 * its data at once; moves, copies, extractions and requests return early and report later through
 * the callbacks they were given. Those callbacks wait in maps keyed by an operation's tag, with a
 * separate store for each kind, so that an answer is matched against operations of its own kind.
 */
#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/PlatformService.h"
#include "Frameworks/Velkor.Runtime/Utils/CallbackMap.h"

namespace Velkor
{
/// Reads and moves files through the native side, and fetches expansion files and asset packs.
class FilesystemService final : public PlatformServices::PlatformService
{
public:
    using Progress = std::function<void(int total, int completed)>;
    using Finish = std::function<void(const std::string& error)>;  ///< The error is empty on success.
    using CountResult = std::function<void(int total, const std::string& error)>;
    using ObbProgress = std::function<void(int completed)>;
    using PackStatus = std::function<void(const std::string& key, const std::string& data)>;

    // The Java class and method names below must match the native side exactly, as they are
    // resolved at run time.
    static constexpr auto CLSNAME = "com.tollmere.framework.fs.FsHandler";
    static constexpr auto READ_FILE = "readFile";
    static constexpr auto MOVE_FILES = "moveFiles";
    static constexpr auto REQUEST_OBB_EXTRACT_FILE_COUNT = "requestObbExtractFileCount";
    static constexpr auto EXTRACT_OBB_FILES = "extractObbFiles";
    static constexpr auto REQUEST_PLAY_ASSET_PACK = "requestPlayAssetPack";
    static constexpr auto RESTART_DOWNLOAD_PLAY_ASSET_PACK = "restartDownloadPlayAssetPack";
    static constexpr auto RELEASE_PLAY_ASSET_LISTENER = "releasePlayAssetListener";
    static constexpr auto COPY_PLAY_ASSET_FILES = "copyPlayAssetFiles";

    [[nodiscard]] NativeBytes ReadFile(const std::string& src) const;
    // Returns before the files have moved: `progress` may be called repeatedly, and `finish` marks
    // the end, with or without an error.
    void MoveFiles(const std::string& src, const std::string& dst, bool recursive, Progress progress, Finish finish);

    // One callback delivers both the count and the error, so check the error before using the
    // count.
    void RequestObbExtractFileCount(bool needRequestPermission, CountResult result);
    void ExtractObbFiles(const std::string& dst, ObbProgress progress, Finish finish);

    /// `result` hears every status until `ReleasePlayAssetListener`.
    void RequestPlayAssetPack(const std::string& packName, PackStatus result);
    void RestartDownloadPlayAssetPack(const std::string& packName) const;
    // Affects all packs requested so far; a later `RequestPlayAssetPack` registers a new callback.
    void ReleasePlayAssetListener();
    void CopyPlayAssetFiles(const std::string& src, const std::string& dst, bool recursive, Progress progress,
                            Finish finish);

    // Assigned in `OnCreate`, so the operations above must not be used before then.
    NativeObject Instance;

private:
    /// The callbacks of one kind of long operation.
    template <class... Counts>
    struct Operations
    {
        // `Counts` are the numbers in a progress answer: total and completed for moves and copies,
        // completed alone for extractions.
        CallbackMap<Counts...> ProgressCallbacks;
        CallbackMap<const std::string&> FinishCallbacks;

        /// Gives the new operation's tag.
        std::string Begin(std::function<void(Counts...)> progress, Finish finish);
        // Call it once per operation, on its finish answer, as it removes both callbacks.
        void End(const JsonObject& answer);
    };

    void OnCreate() override;
    // Serves operations that report two counts, hence the fixed `<int, int>`; `_extractions` does
    // not fit and is wired separately.
    void ListenTo(Operations<int, int>& operations, const char* progressAnswer, const char* finishAnswer);

    Operations<int, int> _moves;
    Operations<int> _extractions;
    Operations<int, int> _copies;
    CallbackMap<int, const std::string&> _requestObbFileCountCallbacks;
    CallbackMap<const std::string&, const std::string&> _requestPlayAssetPackCallbacks;
};
}

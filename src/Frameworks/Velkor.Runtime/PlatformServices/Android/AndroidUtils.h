#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/Filesystem/FilesystemService.h"

namespace Velkor
{
/// Finds the Java objects of the native side, and owns the file-system service.
class AndroidUtils
{
public:
    using Fs = FilesystemService;

    /// Adds the lifecycle and file-system services to the services object.
    static void Initialize(SceneObject& parent);

    /// The singleton of a class, asked for once. Empty, with an error in the log, when there is no such class.
    [[nodiscard]] static NativeObject GetInstance(const std::string& className,
                                                  std::string_view methodName = "getInstance");
    [[nodiscard]] static NativeObject GetClass(const std::string& className);

    [[nodiscard]] static NativeBytes ReadFile(const std::string& src) { return _filesystemService->ReadFile(src); }

    static void MoveFiles(const std::string& src, const std::string& dst, bool recursive, Fs::Progress progress,
                          Fs::Finish finish)
    {
        _filesystemService->MoveFiles(src, dst, recursive, std::move(progress), std::move(finish));
    }

    static void RequestObbExtractFileCount(bool needRequestPermission, Fs::CountResult result)
    {
        _filesystemService->RequestObbExtractFileCount(needRequestPermission, std::move(result));
    }

    static void ExtractObbFiles(const std::string& dst, Fs::ObbProgress progress, Fs::Finish finish)
    {
        _filesystemService->ExtractObbFiles(dst, std::move(progress), std::move(finish));
    }

    static void RequestPlayAssetPack(const std::string& packName, Fs::PackStatus result)
    {
        _filesystemService->RequestPlayAssetPack(packName, std::move(result));
    }

    static void RestartDownloadPlayAssetPack(const std::string& packName)
    {
        _filesystemService->RestartDownloadPlayAssetPack(packName);
    }

    static void ReleasePlayAssetListener() { _filesystemService->ReleasePlayAssetListener(); }

    static void CopyPlayAssetFiles(const std::string& src, const std::string& dst, bool recursive,
                                   Fs::Progress progress, Fs::Finish finish)
    {
        _filesystemService->CopyPlayAssetFiles(src, dst, recursive, std::move(progress), std::move(finish));
    }

private:
    static inline std::map<std::string, NativeObject> _androidInstances;
    static inline Ref<FilesystemService> _filesystemService;
};
}

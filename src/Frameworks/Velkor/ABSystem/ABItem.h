#pragma once

#include "Engine/Assets/Archive.h"
#include "Engine/Assets/ArchiveRequest.h"
#include "Frameworks/Velkor/Behaviour/IBehaviour.h"

#include <optional>

namespace Engine
{
struct HttpTransfer;
}

namespace Velkor::ABSystem
{
/// One archive, loading or loaded, with the count of the requests that need it.
class ABItem final : public IUpdate
{
public:
    enum class State
    {
        None,
        Loading,
        Ready,
        Unload,
    };

    /// `path` is a file, or with `isNetAsset` an address.
    ABItem(std::string name, std::string path, bool isNetAsset);

    /// Takes a reference. The first starts the load. A local archive that cannot be opened is copied again from the
    /// package and opened once more; when that fails too, the application is told to end.
    void Load();

    /// Gives a reference back. Assets that have been handed out live on with their users either way.
    void Unload(bool immediately);
    void Dispose() { Unload(false); }

    void Update() override;

    [[nodiscard]] const std::string& Name() const { return _name; }

    /// Null until it is ready, and when the archive could not be opened.
    [[nodiscard]] Archive* Main() const { return _main.get(); }
    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] bool IsDone() const { return _status == State::Ready; }
    [[nodiscard]] bool IsUnload() const { return _status == State::Unload; }

private:
    friend class ABGroup;

    void PollDownload();
    void PollCopy();
    void PollRequest();
    void Close();

    std::string _name;
    std::string _path;
    bool _isNetAsset;
    State _status = State::None;
    std::shared_ptr<Archive> _main;
    std::optional<ArchiveRequest> _request;
    std::shared_ptr<const HttpTransfer> _netRequest;
    std::shared_ptr<const HttpTransfer> _copy;  ///< A local archive that could not be opened, copied again.
    bool _copiedAgain = false;
    float _progress = 0;
    int _rc = 0;
    int _pendingGroups = 0;  ///< While a load waits for this archive it stays, even if it has been released.
};
}

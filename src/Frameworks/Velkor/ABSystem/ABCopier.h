#pragma once

#include "Frameworks/Velkor/ABSystem/ABIndex.h"
#include "Frameworks/Velkor/ABSystem/ABManager.h"

namespace Engine
{
struct HttpTransfer;
}

namespace Velkor::ABSystem
{
/// Copies files from the package to the writable archive folder, one at a time, and stops at the first failure.
class ABCopier : public std::enable_shared_from_this<ABCopier>
{
public:
    /// Empty when every file is in place; otherwise why the first that failed could not be copied, naming it.
    using Finish = std::function<void(const std::string& failure)>;

    /// Without `force`, a file that is there with the size that the manifest gives is kept, and costs no frame. One of
    /// another size, or a folder in its place, is copied again.
    static void Copy(std::vector<ABIndex::File> files, bool force, ABManager::CopyCallback progress, Finish finish);

    /// Starts one file's copy. The target appears whole or not at all, so a copy cut short is made again later.
    [[nodiscard]] static std::shared_ptr<const HttpTransfer> Send(const std::string& name);

private:
    void CopyRemaining();
    void CopyBuildInToExtend(const std::string& name);
    void OnCopied(const std::string& name, const std::string& error);

    std::vector<ABIndex::File> _files;
    size_t _next = 0;
    bool _force = false;
    ABManager::CopyCallback _progress;
    Finish _finish;
};
}

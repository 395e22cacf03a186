#pragma once

#include "Frameworks/Velkor/ABSystem/ABManager.h"

namespace Velkor::ABSystem
{
/// Copies files from the package to the writable archive folder, one at a time, and stops at the first failure.
class ABCopier : public std::enable_shared_from_this<ABCopier>
{
public:
    /// Without `force`, a file that exists is kept, and costs no frame.
    static void Copy(std::vector<std::string> files, bool force, ABManager::CopyCallback progress,
                     ABManager::FinishCallback finish);

private:
    void CopyRemaining();
    void CopyBuildInToExtend(const std::string& name);
    void OnCopied(const std::string& name, const std::string& error);

    std::vector<std::string> _files;
    size_t _next = 0;
    bool _force = false;
    ABManager::CopyCallback _progress;
    ABManager::FinishCallback _finish;
};
}

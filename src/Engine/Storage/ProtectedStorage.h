#pragma once

#include "Engine/Core/Subsystem.h"

#include <map>

namespace Engine
{
/// Passwords and tokens. They go to the desktop's keyring; without one they last for the run, and never reach a file.
class ProtectedStorage final : public Subsystem<ProtectedStorage>
{
public:
    /// Empty when there is none.
    [[nodiscard]] static std::string Get(const std::string& key);

    /// An empty secret removes the key.
    static void Set(const std::string& key, const std::string& secret);

    static void DeleteAll();

private:
    /// The keyring is asked on first use, so a run that needs no secret never touches it.
    [[nodiscard]] static ProtectedStorage& Opened();
    void Store() const;

    std::map<std::string, std::string> _secrets;
    bool _opened = false;
    bool _hasKeyring = false;
};
}

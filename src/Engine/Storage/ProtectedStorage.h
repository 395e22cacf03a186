#pragma once

#include "Engine/Core/Service.h"

#include <map>
#include <memory>

namespace Engine
{
class Keyring;

/// Passwords and tokens. They go to the desktop's keyring; without one they last for the run, and never reach a file.
class ProtectedStorage final : public Service<ProtectedStorage>
{
public:
    ProtectedStorage();
    ~ProtectedStorage();

    /// Empty when there is none.
    [[nodiscard]] static std::string Get(const std::string& key);

    /// An empty secret removes the key.
    static void Set(const std::string& key, const std::string& secret);

    static void DeleteAll();

private:
    std::map<std::string, std::string> _secrets;
    std::unique_ptr<Keyring> _keyring;
};
}

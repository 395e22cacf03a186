#pragma once

#include "Engine/Native/NativeSide.h"

#include <filesystem>
#include <map>

namespace LocalDevice
{
/// The phone's native side, on a desktop. Nothing that it is given leaves the machine.
class Device final : public Engine::NativeSide
{
public:
    /// Keeps its identifiers and its store's ledger in `dataFolder`. Throws when that cannot be written, or when one of
    /// those files is there but cannot be read: the player would become someone else.
    explicit Device(const std::filesystem::path& dataFolder);

    std::shared_ptr<Engine::NativePeer> OpenClass(std::string_view name) override;
    const Engine::DeviceFacts& Facts() const override { return _facts; }

private:
    Engine::DeviceFacts _facts;
    std::map<std::string, std::shared_ptr<Engine::NativePeer>, std::less<>> _classes;
};
}

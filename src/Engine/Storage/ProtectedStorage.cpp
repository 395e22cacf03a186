/*
 * Serves secrets from a map in memory, which the keyring backs as one JSON object for each data
 * folder. The public calls go through Opened, which fills the map on first use, and a change
 * rewrites the whole object through Store.
 */
#include "Engine/Storage/ProtectedStorage.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Keyring.h"

#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{
/// Each data folder has its own secrets.
std::string Profile()
{
    return absolute(Application::DataFolder()).lexically_normal().string();
}
}

std::string ProtectedStorage::Get(const std::string& key)
{
    const auto& secrets = Opened()._secrets;
    const auto found = secrets.find(key);
    return found == secrets.end() ? "" : found->second;
}

void ProtectedStorage::Set(const std::string& key, const std::string& secret)
{
    if (secret == Get(key))
        return;

    ProtectedStorage& storage = Opened();
    if (secret.empty())
        storage._secrets.erase(key);
    else
        storage._secrets[key] = secret;
    storage.Store();
}

void ProtectedStorage::DeleteAll()
{
    // Opened must run before Store, as it sets the `_hasKeyring` that decides whether anything is
    // written.
    Opened()._secrets.clear();
    Opened().Store();
}

ProtectedStorage& ProtectedStorage::Opened()
{
    ProtectedStorage& storage = Running();
    // The flag is set before the read, so a keyring that fails is not asked again in this run.
    if (std::exchange(storage._opened, true) || !Application::GetHost().UseKeyring)
        return storage;

    const auto stored = Keyring::Read(Profile());
    storage._hasKeyring = stored.has_value();
    if (!stored)
        Log::Info("No keyring is open, so passwords and tokens last for this run only");

    // With exceptions off, text that is not JSON parses to a discarded value, which is no object,
    // so no secrets are loaded.
    const auto json = nlohmann::json::parse(stored.value_or(""), nullptr, false);
    if (json.is_object())
        for (const auto& [key, secret] : json.items())
            if (secret.is_string())
                storage._secrets[key] = secret;
    return storage;
}

void ProtectedStorage::Store() const
{
    // Replacing bytes that are not UTF-8 keeps dump from throwing on them.
    const std::string text = nlohmann::json(_secrets).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (_hasKeyring && !Keyring::Write(Profile(), Application::BundleId(), text))
        Log::Warning("The keyring did not take a change, which lasts for this run only");
}
}

/*
 * Keeps one secret per profile in the desktop's keyring through libsecret, under a time limit.
 * Read and Write each pass their call to Attempt, which looks for a session bus, then checks on a
 * second thread that the default collection is unlocked before it makes the call. The calling
 * thread waits, and cancels the work when PATIENCE runs out.
 */
#include "Engine/Storage/Keyring.h"

#include <libsecret/secret.h>

#include <filesystem>
#include <future>
#include <system_error>

namespace Engine::Keyring
{
namespace
{
constexpr std::chrono::milliseconds PATIENCE{500};
const SecretSchema SCHEMA{"engine.ProtectedStorage", SECRET_SCHEMA_NONE, {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Asking for a bus that is not there would start one.
bool HasSessionBus()
{
    std::error_code ignored;
    return g_getenv("DBUS_SESSION_BUS_ADDRESS") ||
           exists(std::filesystem::path(g_get_user_runtime_dir()) / "bus", ignored);
}

bool IsUnlocked(GCancellable* cancel)
{
    g_autoptr(SecretService) service = secret_service_get_sync(SECRET_SERVICE_NONE, cancel, nullptr);
    if (!service)
        return false;
    g_autoptr(SecretCollection) collection =
        secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, cancel, nullptr);
    // A locked collection ends the attempt here, before a lookup or a store could prompt the user
    // to unlock it.
    return collection && !secret_collection_get_locked(collection);
}

/// Whether the keyring was open and `call` succeeded in time.
bool Attempt(const std::function<bool(GCancellable*)>& call)
{
    if (!HasSessionBus())
        return false;

    g_autoptr(GCancellable) cancel = g_cancellable_new();
    std::future<bool> result;
    try
    {
        result = std::async(std::launch::async, [&] { return IsUnlocked(cancel) && call(cancel); });
    }
    catch (const std::system_error&)
    {
        // Where the system gives no thread, a call could not be given up in time: the keyring counts as absent.
        return false;
    }
    if (result.wait_for(PATIENCE) == std::future_status::timeout)
        g_cancellable_cancel(cancel);
    // Even after a cancel this waits for the thread to finish, since its lambda uses `cancel` and
    // the caller's locals by reference. A call that succeeds just as the time runs out still
    // counts.
    return result.get();
}
}

std::optional<std::string> Read(const std::string& profile)
{
    std::optional<std::string> secret;
    Attempt([&](GCancellable* cancel) {
        g_autoptr(GError) error = nullptr;
        char* stored = secret_password_lookup_sync(&SCHEMA, cancel, &error, "profile", profile.c_str(), nullptr);
        // No error and no text means that nothing is stored, which must differ from a failed
        // attempt: that one leaves `secret` unset.
        if (!error)
            secret = stored ? stored : "";
        secret_password_free(stored);
        return !error;
    });
    return secret;
}

bool Write(const std::string& profile, const std::string& label, const std::string& secret)
{
    return Attempt([&](GCancellable* cancel) {
        return secret_password_store_sync(&SCHEMA, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), cancel,
                                          nullptr, "profile", profile.c_str(), nullptr);
    });
}
}

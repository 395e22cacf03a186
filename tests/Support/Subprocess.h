#pragma once

#include <filesystem>
#include <functional>
#include <new>
#include <type_traits>
#include <vector>

namespace Testing
{
/// Runs `body` in a copy of this process and waits for it. What fails there fails the test here.
/// This process must not have started a thread or drawn a picture.
void RunInSubprocess(const std::function<void()>& body);

/// Runs `body` in a subprocess as a user without privileges, to whom `folders` and all they hold are given first. Root
/// may read and write whatever the permissions say, so a root process runs `body` as another user. What `body` does to
/// its process, such as lowering a limit, ends with the subprocess.
void RunUnprivileged(const std::vector<std::filesystem::path>& folders, const std::function<void()>& body);

/// Ends the copy on the spot, with no destructor run.
[[noreturn]] void ExitSubprocess();

[[nodiscard]] void* AllocateShared(size_t bytes);

/// A variable that this process and its later copies all share: `auto& uid = Shared<int64_t>();`.
template <class T>
requires std::is_trivially_copyable_v<T>
[[nodiscard]] T& Shared(T value = {})
{
    return *new (AllocateShared(sizeof(T))) T(value);
}
}

/*
 * Makes a uniquely named folder under the system's temporary one, and deletes it on destruction.
 */
#include "Support/TemporaryFolder.h"

#include "Engine/Core/Error.h"

#include <cstdlib>

namespace Testing
{
TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "skarvel-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw Engine::Error("Cannot make {}", pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // Taking the error code keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
}

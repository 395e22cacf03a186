#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace ArchiveBuilder
{
/// 32 hexadecimal digits that stand for the bytes.
[[nodiscard]] std::string Hash(std::string_view bytes);

/// Keeps the results of slow steps between builds. Any number of threads and builds may share a folder.
class Cache
{
public:
    explicit Cache(std::filesystem::path folder);

    /// What `make` gave for this input before, or else gives now. `input` holds all that the result depends on. `step`
    /// names the step and its version, "atlas-1": raise that whenever the step's code changes its results.
    [[nodiscard]] std::string Get(std::string_view step, std::string_view input,
                                  const std::function<std::string()>& make) const;

private:
    std::filesystem::path _folder;
};
}

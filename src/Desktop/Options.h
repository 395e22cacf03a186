#pragma once

#include "Engine/Core/Host.h"

namespace Desktop
{
struct Options
{
    std::filesystem::path DataFolder;  ///< Empty for the usual one.
    glm::ivec2 ScreenSize = Engine::Host().ScreenSize;
    std::string ServerUrl;  ///< Of a balance server; empty for the one in the settings, or the local one.
    std::filesystem::path CaFile;
    bool Verbose = false;

    /// None once it has answered --help or --version. Throws for a bad option.
    [[nodiscard]] static std::optional<Options> Parse(int argc, const char* const* argv, const std::string& version);
};
}

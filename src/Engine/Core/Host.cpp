/*
 * Flattens a JSON settings file into a map of strings.
 */
#include "Engine/Core/Host.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Files.h"

#include <nlohmann/json.hpp>

namespace Engine
{
Settings ReadSettings(const std::filesystem::path& file)
{
    // With exceptions off, bad syntax yields a discarded value, which the object check below also
    // rejects.
    const auto json = nlohmann::json::parse(ReadFile(file), nullptr, false);
    if (!json.is_object())
        throw Error("{} is not a JSON object", file.string());

    Settings settings;
    // Dumping a string would keep its quotes; 8080 becomes "8080".
    for (const auto& [key, value] : json.items())
        settings[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return settings;
}
}

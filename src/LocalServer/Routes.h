#pragma once

#include <optional>
#include <string>

namespace LocalServer
{
struct Context;

struct Outcome
{
    bool Succeeded;
    std::string Answer;  ///< Encoded.
};

/// Decodes a request and runs its operation. Gives nothing for a body that does not parse.
using Route = std::optional<Outcome> (*)(const Context& context, const std::string& body);

/// The game server's route for a path, or null.
Route FindRoute(const std::string& path);
}

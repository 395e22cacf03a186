/*
 * Plays the platform's native classes for the engine. OpenClass hands out peers that log each call
 * in the side's one list and look for a prepared result in its map. CallsOf and TakeCalls read
 * that list, and only the latter empties it. Peers keep a plain reference to the side, which must
 * therefore outlive them.
 */
#include "Support/FakeNativeSide.h"

#include "Engine/Native/NativeBridge.h"

#include <fmt/format.h>

namespace Testing
{
using namespace Engine;

namespace
{
// Turns one argument into text. The generic overload covers the kinds that fmt writes by itself;
// the others need their own.
struct Writer
{
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const NativeBytes& bytes) const { return {bytes.begin(), bytes.end()}; }
    std::string operator()(const std::shared_ptr<NativePeer>&) const { return "object"; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

std::string Written(const FakeNativeSide::Call& call)
{
    std::vector<std::string> args;
    for (const NativeValue& arg : call.Args)
        args.push_back(std::visit(Writer(), arg));
    return fmt::format("{}({})", call.Method, fmt::join(args, ", "));
}
}

class FakeNativeSide::Peer final : public NativePeer, public std::enable_shared_from_this<Peer>
{
public:
    Peer(FakeNativeSide& side, std::string_view name) : _side(side), _name(name) {}

    NativeValue Invoke(std::string_view method, const NativeArgs& args) override
    {
        // Logged before the lookup, so calls without a prepared result are listed too.
        const Call& call = _side._calls.emplace_back(Call{_name, std::string(method), args});
        // The written call is tried before the bare method, so a result for
        // "GetGameConfig(FlavorVersion)" wins over one for "GetGameConfig".
        for (const std::string& key : {Written(call), call.Method})
            if (const auto found = _side.Results.find(key); found != _side.Results.end())
                return found->second;
        // The instance is the same peer as its class, so calls on it are logged under the class's
        // name.
        return method == "getInstance" ? NativeValue(shared_from_this()) : NativeValue();
    }

private:
    FakeNativeSide& _side;
    std::string _name;
};

std::shared_ptr<NativePeer> FakeNativeSide::OpenClass(std::string_view name)
{
    return MissingClasses.contains(name) ? nullptr : std::make_shared<Peer>(*this, name);
}

void FakeNativeSide::Answer(std::string method, std::string argument)
{
    NativeBridge::Post("_PlatformServices", std::move(method), std::move(argument));
}

std::vector<FakeNativeSide::Call> FakeNativeSide::CallsOf(std::string_view method) const
{
    std::vector<Call> calls = _calls;
    std::erase_if(calls, [&](const Call& call) { return call.Method != method; });
    return calls;
}

std::vector<std::string> FakeNativeSide::TakeCalls()
{
    std::vector<std::string> lines;
    for (const Call& call : std::exchange(_calls, {}))
        lines.push_back(Written(call));
    return lines;
}
}

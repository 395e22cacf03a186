#pragma once

#include "Engine/Core/Subsystem.h"
#include "Engine/Net/HttpTransfer.h"

#include <list>
#include <memory>

namespace Engine
{
/// Runs requests in the background of the frames. Connections are reused and certificates always verified.
class HttpClient final : public Subsystem<HttpClient>
{
public:
    HttpClient();
    ~HttpClient();

    /// Starts a transfer, which ends no earlier than the next frame; a file URL ends just then. Letting go of the
    /// result cancels it.
    [[nodiscard]] static std::shared_ptr<const HttpTransfer> Send(HttpRequest request);

    /// Blocks until no transfer is in flight. A host that calls this between frames replays exactly.
    static void FinishTransfers();

    /// Advances every transfer without blocking.
    void Poll();

private:
    class Job;

    void* _multi;
    std::list<Job> _jobs;
};
}

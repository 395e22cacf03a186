#pragma once

#include "LocalServer/Options.h"
#include "LocalServer/Request.h"

#include <memory>

namespace LocalServer
{
/// Both servers without their transport. Each request is one transaction, committed before the answer is returned.
///
/// The status is 200, also for a refused operation; 400 for a body that does not parse, 404 for an unknown route, 500
/// for a fault of the server's own, and 601 for an unknown cookie. Cookies last until the service ends.
class Service
{
public:
    explicit Service(Options options);
    ~Service();

    /// May be called from any thread.
    Response Handle(const Request& request);

private:
    class State;
    std::unique_ptr<State> _state;
};
}

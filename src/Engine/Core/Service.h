#pragma once

#include "Engine/Core/Error.h"

namespace Engine
{
/// Base of a part of the engine that the application owns, and whose static functions reach the running one.
template <class T>
class Service
{
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() { _running = this; }
    ~Service() { _running = nullptr; }

    [[nodiscard]] static T& Running()
    {
        if (!_running)
            throw Error("{} needs a running application", TypeName(typeid(T)));
        return static_cast<T&>(*_running);
    }

private:
    static inline Service* _running = nullptr;
};
}

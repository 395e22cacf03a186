#pragma once

#include "Engine/Core/Error.h"

namespace Engine
{
/// Base of a part of the engine that the application owns, and whose static functions reach the running one.
template <class T>
class Subsystem
{
public:
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

protected:
    Subsystem() { _running = this; }
    ~Subsystem() { _running = nullptr; }

    [[nodiscard]] static T& Running()
    {
        if (!_running)
            throw Error("{} needs a running application", TypeName(typeid(T)));
        return static_cast<T&>(*_running);
    }

private:
    static inline Subsystem* _running = nullptr;
};
}

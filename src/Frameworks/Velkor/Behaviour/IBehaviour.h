/*
 * Defines the per-frame contract: Iterate runs Update first and then reports the object, so the
 * callback sees the state after the step, while LateUpdate stays a separate call.
 */
#pragma once

#include "Frameworks/Velkor/_Common/IIterate.h"

namespace Velkor::Behaviour
{
class IUpdate
{
public:
    virtual ~IUpdate() = default;
    virtual void Update() = 0;
};

class ILateUpdate
{
public:
    virtual ~ILateUpdate() = default;
    virtual void LateUpdate() = 0;
};

class IBehaviour : public IIterate, public IUpdate, public ILateUpdate
{
public:
    void Iterate(const Callback& onIterate) final
    {
        Update();
        if (onIterate)
            onIterate(*this);
    }

    virtual void Dispose() = 0;
};
}

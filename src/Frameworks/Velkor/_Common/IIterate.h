#pragma once

#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor
{
class IIterate
{
public:
    using Callback = std::function<void(IIterate&)>;

    virtual ~IIterate() = default;

    /// Does one step, then hands itself to `onIterate` when there is one.
    virtual void Iterate(const Callback& onIterate) = 0;
};
}

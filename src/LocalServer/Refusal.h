#pragma once

#include "pb/statuscode.pb.h"

namespace LocalServer
{
/// Thrown to end an operation. The answer carries the status, and whatever the operation had changed is dropped.
struct Refusal
{
    pb::StatusCode Status;
};

inline void Require(bool condition, pb::StatusCode otherwise = pb::PARAM_ERR)
{
    if (!condition)
        throw Refusal{otherwise};
}

/// Refuses a request that names something that does not exist.
template <typename T>
T& Existing(T* found)
{
    Require(found != nullptr);
    return *found;
}
}

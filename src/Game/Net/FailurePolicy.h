#pragma once

#include <functional>

namespace Game
{
/// How one request departs from the transport's usual handling of failure.
struct FailurePolicy
{
    /// Off for the login's own requests, which would otherwise answer an expired cookie with logins without end.
    bool loginOnExpiredCookie = true;
    /// Called, in place of the toast, when the last retry or the fresh login has failed.
    std::function<void()> onGiveUp;
};
}

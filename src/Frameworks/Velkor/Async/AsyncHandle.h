#pragma once

#include "Frameworks/Velkor/_Common/Common.h"

#include <cstdint>
#include <memory>

namespace Velkor::Aysnc
{
class IAsyncTask;

/// Names one wait. It may be kept, copied and cancelled at any time: once its wait has fired or been cancelled it
/// reaches nothing, whatever the pooled task serves by then. Dropping it does not cancel.
class AsyncHandle
{
public:
    AsyncHandle() = default;

    /// Whether the wait has yet to fire, or to fire for the last time.
    [[nodiscard]] bool IsPending() const { return Pending() != nullptr; }

    /// The callback never runs after this.
    void Cancel() const;

private:
    friend class AsyncManager;

    explicit AsyncHandle(const std::shared_ptr<IAsyncTask>& task);

    [[nodiscard]] std::shared_ptr<IAsyncTask> Pending() const;

    std::weak_ptr<IAsyncTask> _task;
    uint64_t _generation = 0;
};
}

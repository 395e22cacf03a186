#pragma once

#include "Support/EngineTest.h"

namespace Testing
{
/// An engine whose ABManager is ready to load the archives of `Host.PackageFolder`.
class ArchiveTest : public EngineTest
{
protected:
    void SetUp() override;

    /// Runs a manager's `Init` until it calls back.
    template <class Manager>
    void Load(Manager& manager)
    {
        const auto done = std::make_shared<bool>();
        manager.Init([done] { *done = true; });
        ASSERT_TRUE(WaitUntil([done] { return *done; }));
    }
};
}

#pragma once

#include "Engine/Core/Files.h"
#include "Support/FrameworkTest.h"

namespace Testing
{
/// The framework, ready to load the archives that the game ships.
class ArchiveTest : public FrameworkTest
{
protected:
    ArchiveTest() { Host.PackageFolder = Engine::ProgramFolder() / "package"; }

    void SetUp() override
    {
        FrameworkTest::SetUp();
        ASSERT_TRUE(StartArchives());
    }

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

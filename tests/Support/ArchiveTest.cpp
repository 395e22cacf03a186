/*
 * Brings up the async and archive managers on one host object, whose routine updates both in each
 * frame, and then waits for the archives.
 */
#include "Support/ArchiveTest.h"

#include "Engine/Scene/Script.h"
#include "Frameworks/Velkor/ABSystem/ABManager.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"

namespace Testing
{
using namespace Velkor;

void ArchiveTest::SetUp()
{
    EngineTest::SetUp();
    SceneObject& host = SceneObject::Create("Managers");
    AsyncManager::Init(host);
    ABManager::Init(host);
    host.Add<Script>().StartRoutine([] {
        AsyncManager::Instance().Update();
        ABManager::Instance().Update();
        return true;
    });

    bool ready = false;
    ABManager::Instance().Init([&](bool success) { ready = success; }, ABManager::CopyCallback());
    // A failed start leaves `ready` false as well, so it shows up as a timeout.
    ASSERT_TRUE(WaitUntil([&] { return ready; }));
}
}

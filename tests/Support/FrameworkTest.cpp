/*
 * Sets up the framework's managers on one host object, whose script passes the engine's updates on
 * to them. SetUp creates the managers but loads nothing: StartArchives and StartCanvas are steps
 * of their own, and Show takes the latter itself when there is no root yet.
 */
#include "Support/FrameworkTest.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Scene/Script.h"
#include "Frameworks/Velkor/ABSystem/ABManager.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Frameworks/Velkor/Behaviour/BehaviourManager.h"
#include "Frameworks/Velkor/UI/CanvasManager.h"
#include "Frameworks/Velkor/_Common/KeepInScene.h"
#include "Game/GameComponents.h"
#include "Support/Templates.h"

namespace Testing
{
using namespace Velkor;

namespace
{
// Links the engine's frames to the behaviour manager, through which the managers registered in
// SetUp get their turn.
class Driver final : public Script
{
    void OnUpdate() override { BehaviourManager::Instance().Update(); }
    void OnLateUpdate() override { BehaviourManager::Instance().LateUpdate(); }
};
}

FrameworkTest::FrameworkTest()
{
    Host.PackageFolder = TestPackageFolder();
}

void FrameworkTest::SetUp()
{
    EngineTest::SetUp();
    Game::RegisterComponents();

    HostObject = SceneObject::Create("Host");
    HostObject->Add<KeepInScene>();
    HostObject->Add<Driver>();
    BehaviourManager& dispatcher = BehaviourManager::Init(*HostObject);
    dispatcher.Register(AsyncManager::Init(*HostObject));
    dispatcher.Register(ABManager::Init(*HostObject));
}

bool FrameworkTest::StartArchives()
{
    std::optional<bool> result;
    ABManager::Instance().Init([&](bool success) { result = success; }, {});
    // The optional tells "no answer yet" from "failed": a failure ends the wait at once, and 60 s
    // without an answer gives false as well.
    return WaitUntil([&] { return result.has_value(); }, 60) && *result;
}

void FrameworkTest::StartCanvas()
{
    SceneObject& canvas = Resources::Load<Template>("Canvas")->Instantiate();
    Root = canvas.GetTransform();
    BehaviourManager::Instance().Register(UI::CanvasManager::Init(*HostObject, canvas));
    Root->Child("Splash").Owner().Destroy();
    Step();
}

SceneObject& FrameworkTest::Show(std::string_view xml)
{
    // `Root` doubles as the sign that the canvas is up, so showing a second thing reuses it.
    if (!Root)
        StartCanvas();
    return MakeTemplate(xml)->Instantiate(Root.Get());
}
}

/*
 * Registers the game's components, then makes the object on which SetUp adds Main.
 */
#include "SetUp.h"

#include "Game/GameComponents.h"
#include "Game/Main.h"

namespace Game
{
void SetUp::StartGame()
{
    Game::RegisterComponents();
    SceneObject::Create("Main").Add<SetUp>();
}

void SetUp::OnCreate()
{
    Owner().Add<Main>();
    DestroyComponent();
}
}

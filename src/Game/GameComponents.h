#pragma once

namespace Game
{
/// Lets templates name every component: the engine's, the framework's and the game's.
void RegisterComponents();
}

#pragma once

namespace Velkor
{
/// Lets templates name the framework's components.
void RegisterComponents();
}

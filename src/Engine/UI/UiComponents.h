/*
 * Declares the one call that registers the UI component classes.
 */
#pragma once

namespace Engine
{
void RegisterUiComponents();
}

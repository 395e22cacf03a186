#pragma once

#include "Engine/Animation/Clip.h"

namespace Engine
{
class Component;

/// Sets the objects that the clip's tracks name, by their paths from `root`, as they stand at `time`.
void PoseObjects(const Component& root, const Clip& clip, float time);

/// Throws when a track names an object that `root` lacks.
void CheckTargets(const Component& root, const Clip& clip);

/// Tells the `ClipListener`s on `root` of the events that a player passes between two elapsed times.
void RaiseEvents(const Component& root, const Clip& clip, float from, float to, bool loop);
}

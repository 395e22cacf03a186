/*
 * Passes each frame's Update and LateUpdate on to the registered behaviours. Registering hands
 * over only an address, so whoever registers a behaviour keeps it alive and must unregister that
 * same object.
 */
#pragma once

#include "Frameworks/Velkor/Behaviour/Manager.h"
#include "Frameworks/Velkor/_Common/IterateList.h"

namespace Velkor::Behaviour
{
/// Steps the long-lived services, in registration order. It does not own them.
class BehaviourManager final : public Manager<BehaviourManager>
{
public:
    using Manager::Manager;

    void Register(BaseBehaviour& behaviour) { _updateList.Add(&behaviour); }
    void Unregister(BaseBehaviour& behaviour) { _updateList.Remove(&behaviour); }

    void Update() override { _updateList.Update(); }
    void LateUpdate() override { _updateList.LateUpdate(); }
    void Dispose() override { _updateList.Dispose(); }

private:
    LateUpdateList<BaseBehaviour> _updateList;
};
}

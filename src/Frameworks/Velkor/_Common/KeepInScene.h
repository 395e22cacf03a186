#pragma once

#include "Engine/Scene/SceneManager.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor::Pool
{
/// Makes its object survive scene changes.
class KeepInScene final : public Component
{
    void OnCreate() override { SceneManager::KeepAcrossScenes(Owner()); }
};
}

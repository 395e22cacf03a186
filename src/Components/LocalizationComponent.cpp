/*
 * Ties refreshing to the component's whole life: registering in OnCreate rather than OnEnable lets
 * disabled components follow the language, until OnDestroy unregisters them.
 */
#include "Components/LocalizationComponent.h"

#include "Components/LanChangeEvent.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"

namespace Velkor
{
void LocalizationComponent::OnCreate()
{
    EventManager::Instance().Register<LanChangeEvent>(this, &LocalizationComponent::Refresh);
}

void LocalizationComponent::OnDestroy()
{
    EventManager::Instance().Unregister<LanChangeEvent>(this, &LocalizationComponent::Refresh);
}
}

#pragma once

#include "Engine/Scene/Component.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor
{
/// Shows something in the current language: whenever it is enabled, and at every change of language, enabled or not.
/// Until there is a provider, its object stays as it was authored.
class LocalizationComponent : public Component
{
protected:
    virtual void Refresh() = 0;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;
};
}

#pragma once

#include "Frameworks/Velkor/UI/BaseUI.h"
#include "Game/Common.h"

namespace Game
{
/// What lies beneath the battle's other screens. It is opened with nothing.
class BattleBgUI final : public BaseUI
{
private:
    UIDescription GetDescription() const override;
};
}

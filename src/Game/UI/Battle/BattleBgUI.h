#pragma once

#include "Game/UI/Screens.h"

namespace Game
{
/// What lies beneath the battle's other screens. Opened with nothing.
class BattleBgUI final : public BaseUI
{
private:
    UIDescription GetDescription() const override { return DescribeScreen("Battle/BattleBg", UILayer::Under); }
};
}

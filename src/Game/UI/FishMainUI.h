#pragma once

#include "Game/UI/Screens.h"

namespace Game
{
/// The captions over the fishing scene. It takes no arguments, and lets every tap through to the water.
class FishMainUI final : public BaseUI
{
private:
    UIDescription GetDescription() const override { return DescribeScreen("FishMain", UILayer::Normal); }
};
}

#pragma once

#include "Game/UI/Screens.h"

namespace Game
{
/// A page about stamina, which is all layout. Opened with nothing.
class StrengthTipsUI final : public BaseUI
{
private:
    UIDescription GetDescription() const override
    {
        return DescribeScreen("StrengthTips", UILayer::Dialog, {.IsFull = true});
    }
};
}

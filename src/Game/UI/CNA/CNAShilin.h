#pragma once

#include "Game/UI/DialogView.h"

namespace Game
{
/// The age guidance, which a tap beside it closes. Opened with nothing.
class CNAShilin final : public BaseUI
{
public:
    using View = DialogView;

private:
    UIDescription GetDescription() const override
    {
        return DescribeScreen("CNA/CNAshilin", UILayer::Dialog, {.BlackMask = true, .CloseOnClickBlack = true});
    }
};
}

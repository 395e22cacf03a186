#pragma once

#include "Game/UI/DialogView.h"

namespace Game
{
/// Sends the player to the store for a newer version. It takes no arguments, and cannot be closed.
class AppUpdateTipsUI final : public BaseUI
{
public:
    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

    private:
        void OnCreate() override;
    };

private:
    UIDescription GetDescription() const override;
};
}

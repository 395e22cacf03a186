#pragma once

#include "Frameworks/Velkor/Views/ListView.h"
#include "Game/UI/Screens.h"

namespace Game
{
/// For development: an exercise of the list view. Opened with nothing.
class TestUI final : public BaseUI
{
public:
    class TestCell;

    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

    private:
        void OnCreate() override;

        ListView& _list = RegisterView<ListView>(Child("Scroll View"));
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("Test", UILayer::Top, {.IsFull = true}); }
};
}

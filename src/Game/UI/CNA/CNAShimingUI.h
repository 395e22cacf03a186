/*
 * Declares the form for a name and an identity number, which closes itself once they are verified.
 */
#pragma once

#include "Engine/UI/InputField.h"
#include "Game/UI/DialogView.h"

namespace Game
{
/// The real-name form. Opened with nothing.
class CNAShimingUI final : public BaseUI
{
public:
    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

    private:
        void OnCreate() override;
        void Submit();

        // Dialog() can be used here because the base class, which finds the dialog, is constructed
        // before these members.
        InputField& _user = Dialog().Child<InputField>("bot/InputField1");
        InputField& _number = Dialog().Child<InputField>("bot/InputField2");
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("CNA/CNAShiming", UILayer::Dialog); }
};
}

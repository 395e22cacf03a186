#pragma once

#include "Engine/UI/InputField.h"
#include "Engine/UI/Toggle.h"
#include "Game/UI/DialogView.h"

namespace Game
{
/// The login by account name. The name is remembered; the password is kept nowhere. Opened with nothing.
class CNALoginUI final : public BaseUI
{
public:
    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

        void OnLogin(const std::string& user, bool success);

    private:
        void OnCreate() override;
        void Submit();

        InputField& _user = Dialog().Child<InputField>("bot/InputField1");
        InputField& _pass = Dialog().Child<InputField>("bot/InputField2");
        Toggle& _toggle = Dialog().Child<Toggle>("bot/Toggle");
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("CNA/CNAzhanghao", UILayer::Dialog); }
};
}

#pragma once

#include "Engine/UI/Text.h"
#include "Game/UI/Screens.h"

namespace Game
{
/// For development: a console that sends commands to the game server. Opened with nothing.
class GameDebugUI final : public BaseUI
{
public:
    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        /// A command that succeeds leads back to the home screens.
        void SendAdmin(const std::string& text);

    private:
        void OnCreate() override;

        Text& _uid = Child<Text>("bg/Uid");
    };

private:
    UIDescription GetDescription() const override
    {
        return DescribeScreen("GameDebug", UILayer::Layout1, {.IsFull = true});
    }
};
}

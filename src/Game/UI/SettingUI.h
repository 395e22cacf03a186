#pragma once

#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"
#include "Game/UI/DialogView.h"
#include "Game/UI/Items/SwitchButtonView.h"

namespace Game
{
/// Language, music, sound and vibration, and the ways to the community and to support. Every choice is saved at once.
/// Opened with nothing.
class SettingUI final : public BaseUI
{
public:
    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

        void Refresh();
        void OnClose();

    private:
        /// A switch, and the setting that it stands for.
        struct Option
        {
            const char* Key;
            SwitchButtonView Switch;
        };

        void OnCreate() override;
        void ChooseLanguage(int language) const;
        void OpenCommunity() const;
        void ShowUid() const;
        void OnUpdateAIHelpRedPoint() const;

        Dropdown& _dropdown = Dialog().Child<Dropdown>("bot/text4/Dropdown");
        std::array<Option, 3> _options{{
            {"SETTING_MUSIC", SwitchButtonView(Dialog().Child("bot/text1/ButtonSwitch").Owner())},
            {"SETTING_SOUND", SwitchButtonView(Dialog().Child("bot/text2/ButtonSwitch").Owner())},
            {"SETTING_VIBRATE", SwitchButtonView(Dialog().Child("bot/text3/ButtonSwitch").Owner())},
        }};
        Transform& _discordRedPoint = Dialog().Child("bot/Discord/badge");
        Transform& _helperTips = Dialog().Child("bot/AIHelper/badge");
        Text& _uidText = Dialog().Child<Text>("bot/Uid");
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("Set", UILayer::Dialog); }
    void OnShow(const Args& /*args*/) override { GetView<View>()->Refresh(); }
    void OnClose() override;
};
}

#pragma once

#include "Engine/Animation/SkeletonGraphic.h"
#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/Views/ListView.h"
#include "Game/UI/Screens.h"
#include "Game/UI/Subscriptions.h"

namespace Game
{
/// The stages that the player has reached and the next one, a page each, with the home screen's buttons around them.
/// Opened with nothing.
class LevelSelectedUI final : public BaseUI
{
public:
    class LevelPage;

    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        void Refresh();
        void OnClose();

    private:
        void OnCreate() override;
        void OnUpdate() override;

        void RefreshPages();
        void RefreshStartButton() const;
        void RefreshIdleReward();
        void RefreshFirstIap();
        void RefreshSettingRedPoint();

        /// The stage whose page is nearest the middle, when it has been reached.
        [[nodiscard]] std::optional<int> PlayableLevel() const;
        void StartBattle() const;
        void OpenChest();

        Transform& _startBtn = Safe().Child("Buttoncost");
        Text& _startBtnText = _startBtn.Child<Text>("Root/Costitem/num");
        ListView& _levelPage = RegisterView<ListView>(Safe().Child("PageView"));
        SkeletonGraphic& _idleReward = Safe().Child<SkeletonGraphic>("Bottom/Button");
        Transform& _firstIap = Safe().Child("btnlist/gift");
        Transform& _signReward = Safe().Child("btnlist/day");
        Transform& _bookRedPoint = Safe().Child("book/badge");
        Transform& _settingRedPoint = Safe().Child("btn_set/badge");
        Transform& _mailRedPoint = Safe().Child("mail/badge");
        Subscriptions _events;
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("LevelSelected", UILayer::Normal); }
    void OnShow(const Args& /*args*/) override { GetView<View>()->Refresh(); }
    void OnClose() override;
};
}

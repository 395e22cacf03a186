#pragma once

#include "Frameworks/Velkor/Async/AsyncHandle.h"
#include "Frameworks/Velkor/Views/TabView.h"
#include "Game/UI/Screens.h"
#include "Game/UI/Subscriptions.h"

namespace Game
{
/// The tab bar of the home and fishing states, with its locks and the tutorial's pointers at it.
/// Opened with {optional std::string tab}; without one it keeps its last selection.
class MainUI final : public BaseUI
{
public:
    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        void Refresh(const std::string& tab);
        void OnClose();

    private:
        /// Enters the home state on that tab. False when it is the current state already.
        [[nodiscard]] static bool GoToHomeState(const std::string& tabName);

        void OnCreate() override;
        void OnTabChange(const std::string& tab);
        void RefreshLocks();

        void PointAtLastingGuide();
        void OnTalentChange();
        void OnBattlePetChange();
        void OnGotoFish();
        void PointNextFrame(Action point);

        TabView& _bottomTab = RegisterView<TabView>(Safe().Child("tab/tabs"));
        Transform& _level = _bottomTab.Child("Level");
        Transform& _pet = _bottomTab.Child("Pet");
        Transform& _shop = _bottomTab.Child("Shop");
        Transform& _talent = _bottomTab.Child("Talent");
        Transform& _fish = _bottomTab.Child("Fish");
        BaseUI* _currentUI = nullptr;
        AsyncHandle _pointer;
        Subscriptions _events;
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("Main", UILayer::Layout1); }
    void OnShow(const Args& args) override { GetView<View>()->Refresh(args.GetOr<std::string>(0)); }
    void OnClose() override;
};
}

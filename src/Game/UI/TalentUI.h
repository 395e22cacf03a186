#pragma once

#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/Views/ListView.h"
#include "Game/UI/Screens.h"
#include "Game/UI/Subscriptions.h"

namespace Game
{
struct TalentChangeEvent;

/// The talent tree, a row for each level, under the hero's attack numbers. Opened with nothing.
class TalentUI final : public BaseUI
{
public:
    class GroupCell;
    class Item;

    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        void Refresh();
        void RefreshHeroInfo();

        /// After a choice on `level`. With `isNew` it is the level's first, which the tree celebrates.
        void RefreshVisible(bool isNew, int level);

    private:
        void OnCreate() override;

        /// Null unless that level's row is shown.
        [[nodiscard]] GroupCell* Row(int level) const;

        ListView& _list = RegisterView<ListView>(Safe().Child("List"));
        Transform& _guidePos = _list.Child("GuidePos");
        Text& _atk = Safe().Child<Text>("HeroInfo/atk/num");
        Text& _light = Safe().Child<Text>("HeroInfo/light/num");
        Text& _poison = Safe().Child<Text>("HeroInfo/poison/num");
        Text& _ice = Safe().Child<Text>("HeroInfo/ice/num");
        Text& _fire = Safe().Child<Text>("HeroInfo/fire/num");
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("Talent", UILayer::Normal); }
    void OnShow(const Args& args) override;
    void OnHide() override { _events.Clear(); }
    void OnTalentChange(const TalentChangeEvent& event);

    Subscriptions _events;
};
}

#pragma once

#include "Frameworks/Velkor/Views/ListView.h"
#include "Frameworks/Velkor/Views/TabView.h"
#include "Game/UI/DialogView.h"

namespace Game
{
/// The illustrated book: the monsters, skills and fish that the player has seen, each with a reward to claim.
/// Opened with {optional std::string tab}: "monster", "skill" or "fishing".
class BookUI final : public BaseUI
{
public:
    // The cells, in BookCells.h. Those of unseen entries only show their template.
    class EntryView;
    class EnemyItemView;
    class SkillItemView;
    class FishItemView;
    using EnemyLockItemView = BaseCell;
    using SkillLockItemView = BaseCell;
    using FishLockItemView = BaseCell;

    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

        void Select(std::string_view tab) { _tabView.Select(tab, true); }

    private:
        /// What belongs to one tab.
        struct Page
        {
            Page(View& view, const std::string& tab);

            template <class Entry, class Lock>
            void Bind();

            Transform& Panel;
            ListView& List;
            Transform& RedPoint;
        };

        void OnCreate() override;
        void OnUpdate() override;
        void OnTabChange(const std::string& tab);
        void Show(const Page& page, const std::vector<int>& seen, int total);

        TabView& _tabView = RegisterView<TabView>(Dialog().Child("top/tabs"));
        Page _enemies{*this, "monster"};
        Page _skills{*this, "skill"};
        Page _fishes{*this, "fishing"};
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("IllustratedBook", UILayer::Dialog); }
    void OnShow(const Args& args) override { GetView<View>()->Select(args.GetOr<std::string>(0, "monster")); }
    void OnClose() override;
};
}

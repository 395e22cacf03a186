/*
 * Joins a screen with one boolean argument to a view that closes itself: OnShow hands the argument
 * to Refresh, which starts the countdown that OnUpdate watches.
 */
#pragma once

#include "Game/UI/Countdown.h"
#include "Game/UI/Screens.h"

namespace Game
{
/// Warns briefly of an elite wave. Opened with {bool boss}.
class BattleEnemyTipsUI final : public BaseUI
{
public:
    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        void Refresh(bool boss);

    private:
        void OnUpdate() override;

        // Both are looked up as the view is constructed, so the prefab needs children of these
        // names.
        Transform& _boss = Child("boss");
        Transform& _normal = Child("normal");
        Countdown _time;
    };

private:
    UIDescription GetDescription() const override
    {
        return DescribeScreen("Battle/BattleEnemyTips", UILayer::Normal, {.BlackMask = true});
    }

    void OnShow(const Args& args) override { GetView<View>()->Refresh(args.Get<bool>(0)); }
};
}

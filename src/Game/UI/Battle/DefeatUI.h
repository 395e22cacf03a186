/*
 * Declares the defeat screen, whose view is the common battle result view given the button
 * "btn_again" and the Restart operation. The view adds its own binding for pet cells, while the
 * screen's show, close and hide hooks drive sound, guides and rewards.
 */
#pragma once

#include "Game/UI/Battle/BattleResultView.h"

namespace Game
{
/// Offers another try. Opened with {float seconds, int level, ItemList granted, PetList granted}.
class DefeatUI final : public BaseUI
{
public:
    class View final : public BattleResultView
    {
    public:
        View(SceneObject& sceneObject, BaseUI* ui)
            : BattleResultView(sceneObject, ui, "btn_again", BattleEvent::Op::Restart)
        {
        }

    private:
        friend class DefeatUI;

        void OnCreate() override;
    };

private:
    UIDescription GetDescription() const override
    {
        return DescribeScreen("Battle/Defeat", UILayer::Normal, {.IsFull = true, .BlackMask = true});
    }

    void OnShow(const Args& args) override;
    void OnClose() override;
    void OnHide() override;
};
}

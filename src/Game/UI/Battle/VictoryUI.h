#pragma once

#include "Game/UI/Battle/BattleResultView.h"

namespace Game
{
/// Leads on to the next stage. Opened with {float seconds, int level, ItemList granted, PetList granted}.
class VictoryUI final : public BaseUI
{
public:
    class View final : public BattleResultView
    {
    public:
        View(SceneObject& sceneObject, BaseUI* ui)
            : BattleResultView(sceneObject, ui, "btn_next", BattleEvent::Op::Next)
        {
        }

    private:
        friend class VictoryUI;
    };

private:
    UIDescription GetDescription() const override
    {
        return DescribeScreen("Battle/Victory", UILayer::Normal, {.IsFull = true, .BlackMask = true});
    }

    void OnShow(const Args& args) override;
    void OnClose() override;
    void OnHide() override;
};
}

/*
 * Declares the login gift screen, whose view owns one cell for each day. Showing the screen
 * refreshes the view, which passes the call on to its cells.
 */
#pragma once

#include "Engine/UI/Text.h"
#include "Game/UI/Items/PetItemView.h"
#include "Game/UI/Screens.h"

namespace Game
{
/// The gifts for a new player's first five days. Opened with nothing.
class SignUI final : public BaseUI
{
public:
    // The layout must have a child "bg/1" to "bg/5" to match.
    static constexpr int DAYS = 5;

    class SignItem final : public BaseBehaviour
    {
    public:
        /// `index` is the day, from 1.
        SignItem(SceneObject& sceneObject, int index);

        void Refresh();

    private:
        void ShowReward();
        void Click();

        int _index;
        // Empty when the cell's layout has no "Peticon".
        std::optional<PetItemView> _petItemView;
        Text& _time = Child<Text>("time");
        Transform& _choose = Child("choose");
        Transform& _ed = Child("ed");
        // Both flags are set by `Refresh` and decide what `Click` does.
        bool _canReward = false;
        bool _rewarded = false;
    };

    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        void Refresh();

    private:
        void OnCreate() override;

        // Null until `OnCreate` fills them, which must come before `Refresh`.
        std::array<std::unique_ptr<SignItem>, DAYS> _items;
    };

private:
    UIDescription GetDescription() const override
    {
        return DescribeScreen("Sign", UILayer::Dialog, {.BlackMask = true});
    }
    void OnShow(const Args& /*args*/) override { GetView<View>()->Refresh(); }
};
}

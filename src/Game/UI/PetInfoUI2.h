#pragma once

#include "Engine/UI/Image.h"
#include "Game/Pets/LevelUp.h"
#include "Game/UI/PetInfoUI.h"

namespace Game
{
/// An owned pet's details, with its level, two ways to raise that with fish, and a reset that gives them back.
/// Opened with {int pet type, int pet id}.
class PetInfoUI2 final : public PetInfoUI
{
public:
    class View final : public PetInfoUI::View
    {
    public:
        using PetInfoUI::View::View;

        void Refresh(int petType, int petId) override;

    private:
        void OnCreate() override;
        void RefreshPrice(const FishPrice& price, int64_t held);

        /// Says why not, when it gives false.
        [[nodiscard]] bool CheckLevelUp() const;
        [[nodiscard]] bool CanLevelUp() const { return _maxLevel > _currentLevel; }
        void LevelUpOnce();
        void LevelUpTo(int level);
        void Reset();
        void ShowFishHint() const;

        Text& _level = Dialog().Child<Text>("top/var2/item1/num");
        Transform& _resetBtn = Dialog().Child("top/var2/item1/Button");
        Image& _costFishIcon = Dialog().Child<Image>("bot/cost/Fish/icon");
        Text& _costFishText = Dialog().Child<Text>("bot/cost/Fish/num");
        RectTransform& _costFishBtn = Dialog().Child<RectTransform>("bot/cost/Fish/btn");
        Transform& _levelUpBtn = Dialog().Child("bot/btn/Buttonbig");
        Transform& _levelUpMaxBtn = Dialog().Child("bot/btn/Button2");
        int _currentLevel = 0;
        int _maxLevel = 0;  ///< As far as the bag allows.
        int _targetFishType = 0;
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("PetInfo2", UILayer::Dialog); }
};
}

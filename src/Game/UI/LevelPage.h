#pragma once

#include "Engine/UI/Image.h"
#include "Frameworks/Velkor/Views/ItemsView.h"
#include "Game/UI/LevelSelectedUI.h"

namespace Game
{
/// One stage: its island and, once it has been reached, its name and what it drops.
class LevelSelectedUI::LevelPage final : public BaseCell
{
public:
    explicit LevelPage(SceneObject& sceneObject);

    void Refresh(int level);

private:
    void RefreshRewards(int level);
    void RefreshBanner(int level, bool isReached);

    Image& _icon = Child<Image>("mid/banner/Icon");
    Transform& _banner = Child("mid/banner/Active");
    Transform& _info = Child("mid/var1");
    Text& _levelName = _info.Child<Text>("Image/Name");
    Text& _levelRewardDrop = _info.Child<Text>("Reward/name/text");
    std::unique_ptr<ItemsView> _rewardItemsView;
};
}

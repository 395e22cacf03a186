#pragma once

#include "Frameworks/Velkor/Async/AsyncHandle.h"
#include "Game/Data/Beans.h"
#include "Game/UI/TalentUI.h"

namespace Engine
{
class Animator;
class Image;
class SkeletonGraphic;
class UiEffect;
}

namespace Game
{
/// One node of the talent tree. A tap opens its tip.
class TalentUI::Item final : public BaseBehaviour
{
public:
    explicit Item(SceneObject& sceneObject);

    void Refresh(int level, int type);

    /// Waits for the light to come down the line, then flashes.
    void PlayEff();

private:
    /// A node has a big look for an elite point, and a small one for the others.
    struct Look
    {
        explicit Look(Transform& root);

        Transform& Root;
        Transform& Select;
        UiEffect& BgEffect;
        Image& Icon;
        UiEffect& IconEffect;
        Animator& Beckoning;
        SkeletonGraphic& Flash;
    };

    void OpenTips() const;

    std::array<Look, 2> _looks;
    int _level = 0;
    const TalentpointBean* _bean = nullptr;
    bool _isActive = false;  ///< The level before has a choice, so this point may be chosen.
    AsyncHandle _async;
};
}

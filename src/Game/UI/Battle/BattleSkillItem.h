#pragma once

#include "Frameworks/Velkor/Behaviour/BaseBehaviour.h"
#include "Game/Common.h"

namespace Engine
{
class Image;
class Text;
}

namespace Velkor::Gesture
{
class TouchMove;
}

namespace Game
{
class BattleSkill;

/// A skill's icon, on the kit's `SkillIcon`: live in the skill bar, and only a picture elsewhere.
class BattleSkillItem final : public BaseBehaviour
{
public:
    explicit BattleSkillItem(SceneObject& sceneObject);

    static void ShowSkillIcon(Image& image, int group);

    /// Shows its level, cool-down and readiness, and takes touches. Null leaves the slot empty.
    void SetSkill(BattleSkill* skill);

    /// Shows only the icon of a skill group, or nothing for 0.
    void SetInfo(int type);

    void SetHold(bool isHold) const;

    [[nodiscard]] Vector2 GetSize() const;
    [[nodiscard]] TouchMove& TouchListener() const { return _touchListener; }
    [[nodiscard]] BattleSkill* Skill() const;

private:
    void Show(int group, const BattleSkill* live);

    TouchMove& _touchListener;
    Transform& _bg;
    Image& _icon;
    Text& _text;
    Transform& _textBg;
    Image& _cd;
    Transform& _eff;
    Ref<BattleSkill> _skill;

    // The bar fills its slots in every frame, so sprites and texts are looked up only when these change.
    int _shownGroup = 0;
    int _shownLevel = 0;
};
}

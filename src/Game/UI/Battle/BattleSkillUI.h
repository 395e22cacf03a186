#pragma once

#include "Frameworks/Velkor/UI/BaseUI.h"
#include "Game/Common.h"
#include "Game/UI/Battle/BattleSkillItem.h"

#include <span>

namespace Game
{
/// The skill bar, opened with the hero's screen point. A tap on a slot casts, a drag aims, and a long touch explains.
class BattleSkillUI final : public BaseUI
{
public:
    /// The point is the screen point at which a drag ended; a tap has none.
    using OnSkill = std::function<void(BattleSkill& skill, std::optional<Vector3> point)>;

    class View final : public BaseUI::View
    {
    public:
        View(SceneObject& sceneObject, BaseUI* ui);

    private:
        friend class BattleSkillUI;

        void OnUpdate() override;

        void Listen(BattleSkillItem& item);
        void SetSkills(std::span<const Ref<BattleSkill>> skills) const;
        void StartAiming(BattleSkillItem& item);
        void AimAt(Vector2 point) const;
        void StopAiming();
        void Cast(const BattleSkillItem& item, std::optional<Vector3> point) const;

        std::vector<std::unique_ptr<BattleSkillItem>> _skillList;
        RectTransform& _line;
        Transform& _targetArea;
        BattleSkillItem* _currentSkillItem = nullptr;
        Vector2 _heroPos{0};
    };

    void SetSkills(std::span<const std::unique_ptr<BattleSkill>> skills);

    /// Hears only of skills that are active and ready.
    void SetSkillListener(OnSkill onskill) { _onSkill = std::move(onskill); }

private:
    UIDescription GetDescription() const override;
    void OnShow(const Args& args) override;
    void OnClose() override;

    View* _view = nullptr;
    std::vector<Ref<BattleSkill>> _skills;
    OnSkill _onSkill;
};
}

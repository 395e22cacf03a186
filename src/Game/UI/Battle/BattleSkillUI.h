#pragma once

#include "Game/UI/Battle/BattleSkillItem.h"
#include "Game/UI/Screens.h"

#include <span>

namespace Game
{
/// The skill bar: a tap on a slot casts, a drag aims, and a long touch explains.
/// Opened with {Vector3 the hero's screen point}.
class BattleSkillUI final : public BaseUI
{
public:
    /// The point is the screen point at which a drag ended; a tap has none.
    using OnSkill = std::function<void(BattleSkill& skill, std::optional<Vector3> point)>;

    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

    private:
        friend class BattleSkillUI;

        void OnCreate() override;
        void OnUpdate() override;

        void Listen(BattleSkillItem& item);
        void SetSkills(std::span<const Ref<BattleSkill>> skills) const;
        void StartAiming(BattleSkillItem& item);
        void AimAt(Vector2 point) const;
        void StopAiming();
        void Cast(const BattleSkillItem& item, std::optional<Vector3> point) const;

        std::vector<std::unique_ptr<BattleSkillItem>> _skillList;
        RectTransform& _line = Safe().Child<RectTransform>("Line");
        Transform& _targetArea = _line.Child("Image");
        BattleSkillItem* _currentSkillItem = nullptr;
        Vector2 _heroPos{0};
    };

    void SetSkills(std::span<const std::unique_ptr<BattleSkill>> skills);

    /// Hears only of skills that are active and ready.
    void SetSkillListener(OnSkill onskill) { _onSkill = std::move(onskill); }

private:
    UIDescription GetDescription() const override { return DescribeScreen("Battle/BattleSkill", UILayer::Layout1); }
    void OnShow(const Args& args) override;
    void OnClose() override;

    View* _view = nullptr;
    std::vector<Ref<BattleSkill>> _skills;
    OnSkill _onSkill;
};
}

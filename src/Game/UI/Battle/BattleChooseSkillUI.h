#pragma once

#include "Game/Battle/Logic/Skills/BattleSkill.h"
#include "Game/UI/Battle/BattleSkillChooseItem.h"
#include "Game/UI/Screens.h"

namespace Game
{
/// Offers up to three skills or upgrades.
/// Opened with {int level, SkillsByGroup the hero's skills, int battles already fought on the level}.
class BattleChooseSkillUI final : public BaseUI
{
public:
    /// Given the chosen skill group or upgrade; or none, by the next frame, when there was nothing to offer.
    using OnSelected = std::function<void(std::optional<int> chosen)>;

    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        void Refresh(std::span<const int> offer, const SkillsByGroup& heroSkills, const OnSelected& onSelected);

    private:
        void OnCreate() override;

        std::vector<std::unique_ptr<BattleSkillChooseItem>> _skillChooseItems;
    };

    /// Call it right after opening. The screen closes once it has called back.
    void SetSelectedListener(OnSelected callback) { _onSelected = std::move(callback); }

private:
    UIDescription GetDescription() const override
    {
        return DescribeScreen("Battle/ChooseSkill", UILayer::Normal, {.BlackMask = true});
    }

    void OnShow(const Args& args) override;
    void OnUpdate() override;
    void OnClose() override;

    void Select(std::optional<int> chosen);

    OnSelected _onSelected;
    bool _isEmpty = false;
};
}

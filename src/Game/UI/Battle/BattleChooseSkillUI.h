#pragma once

#include "Frameworks/Velkor/UI/BaseUI.h"
#include "Game/Battle/Logic/Skills/BattleSkill.h"
#include "Game/UI/Battle/BattleSkillChooseItem.h"

namespace Game
{
/// Offers up to three skills or upgrades. It is opened with the stage, the hero's `SkillsByGroup`, and the number of
/// battles already fought on the stage.
class BattleChooseSkillUI final : public BaseUI
{
public:
    /// Given the chosen skill group or upgrade; or none, by the next frame, when there was nothing to offer.
    using OnSelected = std::function<void(std::optional<int> chosen)>;

    class View final : public BaseUI::View
    {
    public:
        View(SceneObject& sceneObject, BaseUI* ui);

        void Refresh(std::span<const int> offer, const SkillsByGroup& heroSkills, const OnSelected& onSelected);

    private:
        std::vector<std::unique_ptr<BattleSkillChooseItem>> _skillChooseItems;
    };

    /// Call it right after opening. The screen closes once it has called back.
    void SetSelectedListener(OnSelected callback) { _onSelected = std::move(callback); }

private:
    UIDescription GetDescription() const override;
    void OnShow(const Args& args) override;
    void OnUpdate() override;
    void OnClose() override;

    void Select(std::optional<int> chosen);

    OnSelected _onSelected;
    bool _isEmpty = false;
};
}

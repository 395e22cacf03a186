/*
 * Declares the book's cells for entries already seen. EntryView does the common work of
 * remembering the type, showing the badge and claiming on a tap; each subclass supplies the
 * drawing, the reward lookup, the kind to claim and the path of its badge.
 */
#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Save/SaveRole.h"
#include "Game/UI/Battle/BattleSkillItem.h"
#include "Game/UI/BookUI.h"

namespace Game
{
/// An entry that the player has seen. It wears a badge until a tap has claimed its reward.
class BookUI::EntryView : public BaseCell
{
public:
    void Refresh(int type);
    // Asks the role again on each call, so the badge goes once the claim is recorded there.
    // Refresh calls it as well.
    void Update() override { _badge.SetActive(!IsRewarded()); }

protected:
    // The badge path differs by subclass because the layouts nest the badge differently.
    EntryView(SceneObject& sceneObject, pb::IllType kind, std::string_view badgePath);

private:
    // Called by Refresh after _type is set and before the badge is updated.
    virtual void Show(int type) = 0;
    [[nodiscard]] virtual bool IsRewarded(int type) const = 0;
    // The form without an argument asks about the entry now in the cell.
    [[nodiscard]] bool IsRewarded() const { return IsRewarded(_type); }

    Transform& _badge;
    // 0 until the first Refresh.
    int _type = 0;
};

class BookUI::EnemyItemView final : public EntryView
{
public:
    explicit EnemyItemView(SceneObject& sceneObject) : EntryView(sceneObject, pb::Monster, "icon/badge") {}

    /// From 0 to 3, for a resistance in per mille.
    [[nodiscard]] static int GetStarCount(int resistance) { return std::clamp(resistance / 300, 0, MAX_STARS); }

private:
    static constexpr int MAX_STARS = 3;
    static constexpr int MAX_SKILLS = 3;

    void Show(int type) override;
    [[nodiscard]] bool IsRewarded(int type) const override;

    Image& _icon = Child<Image>("icon");
};

class BookUI::SkillItemView final : public EntryView
{
public:
    explicit SkillItemView(SceneObject& sceneObject) : EntryView(sceneObject, pb::SKILL, "Skillicon/badge") {}

private:
    void Show(int type) override;
    [[nodiscard]] bool IsRewarded(int type) const override;

    // Wraps the object of the child "Skillicon", which also carries this cell's badge.
    BattleSkillItem _skillItem{Child("Skillicon").Owner()};
    Text& _name = Child<Text>("Name");
    Text& _desc = Child<Text>("Desc");
};

class BookUI::FishItemView final : public EntryView
{
public:
    explicit FishItemView(SceneObject& sceneObject) : EntryView(sceneObject, pb::FISH, "badge") {}

private:
    void Show(int type) override;
    [[nodiscard]] bool IsRewarded(int type) const override;

    Image& _icon = Child<Image>("icon");
    Text& _name = Child<Text>("text");
};
}

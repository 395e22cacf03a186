/*
 * Shows the hero's skills in a bar of slots and turns touches on them into casts, aiming or an
 * explanation. SetSkills may come before or after the view exists: the screen keeps the list, and
 * OnShow passes it on. While a drag lasts, `_currentSkillItem` marks the slot whose skill is held,
 * and OnUpdate colors the aiming line by its readiness. Taps and finished drags both end in Cast,
 * which alone calls the listener.
 */
#include "Game/UI/Battle/BattleSkillUI.h"

#include "Frameworks/Velkor/Components/ColorList.h"
#include "Frameworks/Velkor/Gesture/TouchMove.h"
#include "Game/Battle/BattlePrefs.h"
#include "Game/Battle/Logic/Skills/BattleSkill.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Guides.h"
#include "Game/UI/HintsUI.h"

namespace Game
{
namespace
{
constexpr int READY_COLOR = 1;
constexpr int NOT_READY_COLOR = 2;

// An empty slot explains nothing. Half the slot's width goes along with its position, so that the
// hint can be placed relative to the slot's edge.
void Explain(const BattleSkillItem& item)
{
    if (const BattleSkill* skill = item.Skill())
        OpenUI<HintsUI>({item.GetTransform().Position(), item.GetSize().x / 2,
                         DataManager::Instance().GetSkillName(skill->Group()), skill->GetDesc()});
}

// With automatic casting on, the player has no need to cast by hand, so the guide waits.
bool NeedsCastGuide()
{
    return !Role().IsGuideFinish(Guide::CAST_SKILL) && !IsAutoSkillOn();
}
}

// Only references are kept here; the caller goes on owning the skills.
void BattleSkillUI::SetSkills(std::span<const std::unique_ptr<BattleSkill>> skills)
{
    _skills.clear();
    for (const auto& skill : skills)
        _skills.emplace_back(*skill);
    if (_view)
        _view->SetSkills(_skills);
}

void BattleSkillUI::OnShow(const Args& args)
{
    _view = GetView<View>();
    _view->_heroPos = args.Get<Vector3>(0);
    _view->SetSkills(_skills);
}

void BattleSkillUI::OnClose()
{
    _skills.clear();
    _onSkill = nullptr;
    // Closing in the middle of a drag must release the held skill. The view is null if the screen
    // was never shown.
    if (_view)
        _view->StopAiming();
}

void BattleSkillUI::View::OnCreate()
{
    // The items live behind unique_ptr, so the references captured in Listen stay valid as the
    // vector grows.
    for (const Transform* slot : Safe().Child("Skilllist").Children())
        Listen(*_skillList.emplace_back(std::make_unique<BattleSkillItem>(slot->Child("Skillicon").Owner())));
}

void BattleSkillUI::View::OnUpdate()
{
    // The slot can be emptied during a drag, in which case there is no skill to color for.
    const BattleSkill* skill = _currentSkillItem ? _currentSkillItem->Skill() : nullptr;
    if (!skill)
        return;
    // Checked on every update, because the skill may become ready while the player is still
    // aiming.
    const int color = skill->IsReady() ? READY_COLOR : NOT_READY_COLOR;
    _line.Get<ColorList>().Use(color);
    _targetArea.Get<ColorList>().Use(color);
}

void BattleSkillUI::View::Listen(BattleSkillItem& item)
{
    TouchMove& touch = item.TouchListener();
    touch.OnClick.Add([this, &item] { Cast(item, std::nullopt); });
    // The same event reports both ends of a long touch, so the hint is open just while the finger
    // stays down.
    touch.OnLongTouch.Add([&item](const Vector3&, bool begins) { begins ? Explain(item) : CloseUI<HintsUI>(); });
    touch.OnStartMove.Add([this, &item](const PointerEvent&, const Vector3&) { StartAiming(item); });
    touch.OnMove.Add([this](const PointerEvent& event, const Vector3&) { AimAt(event.Position); });
    touch.OnUp.Add([this, &item](const PointerEvent& event) {
        // The hold is released and the line hidden before the listener hears of the cast.
        StopAiming();
        Cast(item, Vector3(event.Position, 0));
    });
}

void BattleSkillUI::View::SetSkills(std::span<const Ref<BattleSkill>> skills) const
{
    for (size_t i = 0; i < _skillList.size(); ++i)
    {
        // Slots beyond the last skill get null and are emptied; skills beyond the last slot are
        // not shown.
        BattleSkill* skill = i < skills.size() ? skills[i].Get() : nullptr;
        _skillList[i]->SetSkill(skill);
        // Asked again on each call, so the guide can still start if automatic casting is switched
        // off later.
        if (skill && skill->IsActiveSkill() && NeedsCastGuide())
            StartLastingGuide(Guide::CAST_SKILL, _skillList[i]->GetTransform());
    }
}

void BattleSkillUI::View::StartAiming(BattleSkillItem& item)
{
    const BattleSkill* skill = item.Skill();
    if (!skill || !skill->IsActiveSkill())
        return;

    // A second finger takes the line over, and must not leave the first one's skill held.
    StopAiming();
    _line.SetPosition(Vector3(_heroPos, 0));
    // Aiming at the hero's own point gives the line a height of 0, so it does not appear with the
    // length of an earlier drag.
    AimAt(_heroPos);
    _line.SetActive(true);
    // The scale is a diameter: a radius of 1.5 gives 3.
    _targetArea.SetLocalScale(2 * skill->GetRadius());
    item.SetHold(true);
    _currentSkillItem = &item;
}

// Stretches and turns the line from the hero to `point`, both in screen coordinates. The length is
// divided by the canvas scale, so 300 pixels at scale 2 give a height of 150. The angle is
// measured from straight up and negated for points to the right of the hero, since the angle alone
// does not tell the sides apart.
void BattleSkillUI::View::AimAt(Vector2 point) const
{
    const Vector3 reach(point - _heroPos, 0);
    const float angle = AngleBetween(reach, {0, 1, 0});
    _line.SetHeight(glm::length(reach) / CanvasManager::Instance().GetCanvasScale());
    _line.SetLocalRotation(reach.x > 0 ? -angle : angle);
}

// May be called when nothing is being aimed: the exchange leaves null behind, so a skill is
// released once however many calls follow.
void BattleSkillUI::View::StopAiming()
{
    if (const BattleSkillItem* item = std::exchange(_currentSkillItem, nullptr))
        item->SetHold(false);
    _line.SetActive(false);
}

void BattleSkillUI::View::Cast(const BattleSkillItem& item, std::optional<Vector3> point) const
{
    // Readiness is tested here and not in StartAiming, so a skill that is cooling down can be
    // aimed, but letting go before it is ready casts nothing.
    BattleSkill* skill = item.Skill();
    if (skill && skill->IsActiveSkill() && skill->IsReady())
        Invoke(static_cast<BattleSkillUI*>(Ui())->_onSkill, *skill, point);
}
}

/*
 * Shows a pet on the slot that the hero gives it, and plays its attacks and skills. Most calls
 * pass straight to the view, but two kinds do more: one sends out a shock wave scaled to the
 * skill's radius, the other leaps to a place and back. A leap moves only the body's local
 * position, so the pet keeps its slot in the logic throughout.
 */
#include "Game/Battle/Client/Units/BattleClientPet.h"

#include "Engine/Animation/Tween.h"
#include "Game/Battle/Client/BattleClientField.h"
#include "Game/Battle/Client/Views/BattleClientTimeView.h"
#include "Game/Data/DataManager.h"

namespace Game
{
namespace
{
constexpr int SHOCK_WAVE_KIND = 102;
constexpr int LEAPING_KIND = 104;

constexpr float WAVE_SECONDS_PER_UNIT = 0.05f;
constexpr float WAVE_FADE_SECONDS = 0.2f;
constexpr float WAVE_CLIP_SECONDS = 0.8f;  ///< When the clip's front reaches its edge.
}

void BattleClientPet::Init(Transform& parent, BattleClientField& field, int id, BattleTeam team, int unitType)
{
    // The origin is only a start; the hero's FixPetPositions sets the real place.
    BattleUnit::Init(field, id, team, unitType, Vector3(0));
    _clientField = &field;
    // A position set while the view was loading reached only the logic, so it is applied on
    // arrival.
    Show(parent, BattleViewInfo::GetInfo(DataManager::Instance().GetUnitViewConfig(unitType)), [this] {
        _view->Root().SetPosition(StandingPosition());
        _view->SetLevel(SkinLevel());
    });
}

Vector3 BattleClientPet::GetWeaponPosition() const
{
    return _view ? _view->GetWeaponPosition() : BattlePet::GetWeaponPosition();
}

void BattleClientPet::SetPosition(const Vector3& position)
{
    BattlePet::SetPosition(position);
    if (_view)
        _view->Root().SetPosition(StandingPosition());
}

void BattleClientPet::PlaySkill(int index, const SkillCue& cue)
{
    if (_view)
        _view->PlaySkill(index);
    // The wave is an effect of the field, so it shows even while the pet has no view.
    if (Kind() == SHOCK_WAVE_KIND)
        ShowShockWave(cue.Radius);
}

void BattleClientPet::PlayLastingSkill(const SkillCue& cue)
{
    if (!_view)
        return;
    _view->PlayLastingSkill();
    if (Kind() != LEAPING_KIND)
        return;

    // Disposing the view cancels the leap, so its end finds this pet alive.
    Land();
    // Land() has cancelled any leap still running and put the body back at zero, so this one
    // starts from the slot. PingPong brings it back there before the skill is stopped.
    Tween::Move(_view->GetTransform(), cue.Position, cue.Seconds).SetEase(Ease::InBack).PingPong().OnComplete([this] {
        StopLastingSkill();
    });
}

void BattleClientPet::StopLastingSkill()
{
    if (!_view)
        return;
    _view->PlayIdle();
    // Also cuts short a leap that is still under way.
    if (Kind() == LEAPING_KIND)
        Land();
}

void BattleClientPet::Attack(const std::vector<int>& targetIds)
{
    const BattleEntity* target = _field->GetEntity(targetIds.at(0));
    if (!target)
        return;
    if (_view)
    {
        _view->LookAt(target->Position());
        _view->PlayAttack();
    }
    BattlePet::Attack(targetIds);
}

int BattleClientPet::Kind() const
{
    return DataManager::Instance().GetPetBaseType(UnitType());
}

int BattleClientPet::SkinLevel() const
{
    return DataManager::Instance().GetPetSkinLevel(UnitType());
}

void BattleClientPet::ShowShockWave(float radius) const
{
    // A radius of 4 takes 0.2 s, so the 0.8 s clip plays at four times its speed, the effect lives
    // for 0.4 s and its scale is 8, the wave's full width.
    const float seconds = WAVE_SECONDS_PER_UNIT * radius;
    const auto play = [seconds, level = SkinLevel()](const BattleClientTimeView& wave) {
        wave.SetAnimationSpeed(WAVE_CLIP_SECONDS / seconds);
        wave.SetSkin(BattleClientView::SkinOfLevel(level));
        wave.Play("Attack");
    };
    _clientField->CreateEff("LightWave", Position(), seconds + WAVE_FADE_SECONDS, Vector3(2 * radius), play);
}

// Needs the view. The tween is cancelled first, or it would move the body off the slot again.
void BattleClientPet::Land() const
{
    Tween::Cancel(_view->GetTransform());
    _view->GetTransform().SetLocalPosition(Vector3(0));
}
}

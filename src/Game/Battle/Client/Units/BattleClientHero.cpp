/*
 * Brings the hero on stage and moves its body while its logical position stays put. Loading runs
 * as a chain: the island if the type has one, then the figure, then OnViewArrived, which hangs up
 * the figure, sets the weapon and places the pets. In battle, OnUpdate has RefreshMoveTarget turn
 * the figure and choose an offset towards the target, then walks the body to that offset. Logic
 * goes on while the figure is still loading; only the display is skipped.
 */
#include "Game/Battle/Client/Units/BattleClientHero.h"

#include "Game/Battle/BattleConfig.h"
#include "Game/Battle/Client/BattleClientField.h"
#include "Game/Battle/Logic/Units/BattlePet.h"
#include "Game/Data/DataManager.h"

#include "Gameconfig/logic.pb.h"

namespace Game
{
using namespace BattleConfig::Hero;

namespace
{
constexpr int FIRST_TYPE_WITH_ISLAND = 2;
constexpr int LIGHTNING_BULLET_TYPE = 18;
constexpr float SPEAK_DELAY = 0.5f;
constexpr float STEP_REACH = 0.5f;
constexpr float LEAST_NEW_STEP = 1;  ///< So that the body does not jitter while its target moves a little.
}

void BattleClientHero::Init(Transform& parent, BattleClientField& field, int id, BattleTeam team, int unitType)
{
    BattleHero::Init(field, id, team, unitType);
    _parent = parent;
    _contentPosition = _contentTargetPosition = Vector3(0);

    if (unitType < FIRST_TYPE_WITH_ISLAND)
        return LoadView();
    // The figure is loaded only once the island is there, because GetViewParent() picks the parent
    // when the figure arrives. Loaded side by side, the figure could come first and miss the
    // island.
    _islandView.Load(*this, BattleViewInfo::GetIsland(), [this, scale = field.GetIslandScale()] {
        _islandView->Root().SetParent(_parent.Get());
        _islandView->Root().SetLocalScale(scale);
        // With three pets the first three slots are shown. FixPetPositions later leaves a pet's
        // slot shown only if its config has isrectraft set to 1.
        _islandView->SetPetCount(static_cast<int>(GetPets().size()));
        LoadView();
    });
}

void BattleClientHero::Dispose()
{
    ClientEntity::Dispose();
    _raftView.Dispose();
    _islandView.Dispose();
}

void BattleClientHero::FixPetPositions(BattlePet& pet, int index) const
{
    const bool isRect = pet.UnitConfig().isrectraft() == 1;
    pet.SetPosition(GetPetPos(index, isRect));
    if (_islandView)
        _islandView->SetSlotSkin(index, isRect);
}

Vector3 BattleClientHero::GetPetPos(int index, bool isRect) const
{
    // An index beyond the island's four slots throws, as the slots are read with at().
    return _islandView ? _islandView->GetPetPos(index, isRect) : Vector3(0);
}

void BattleClientHero::LoadView()
{
    const UnitviewBean& viewConfig = DataManager::Instance().GetUnitViewConfig(UnitType());
    _view.Load(*this, BattleViewInfo::GetInfo(viewConfig), [this] { OnViewArrived(); });
}

void BattleClientHero::CreateRaftView(BattleClientRaftView& view)
{
    _raftView.Keep(view);
    view.Root().SetParent(_parent.Get());
    // Slots follow the order of GetPets(), and the raft ignores pets beyond its last slot.
    for (int index = 0; const int petType : GetPets())
        view.SetSlotType(index++, DataManager::Instance().GetUnitConfig(petType).isrectraft() == 1);
    LoadView();
}

void BattleClientHero::RefreshMoveTarget(int targetId)
{
    const BattleEntity* target = _field->GetEntity(targetId);
    // The target has left the field. Clearing it lowers the gun and stops OnUpdate from asking
    // again.
    if (!target)
        return SetAttackTarget(0);
    if (!_view)
        return;

    _view->LookAt(target->Position());
    // A hero with a small radius still turns to its target but does not step.
    if (static_cast<float>(UnitConfig().radius()) <= MOVEABLE_LIMMIT_RADIUS)
        return;
    // Only the direction counts, not the distance: targets at (0, 2) and (0, 9) from the hero both
    // give 90 degrees, and so the same step.
    const Vector3 away = target->Position() - Position();
    const Vector3 step(Direction(std::atan2(away.y, away.x) * RAD_TO_DEG) * MOVE_RADIUS, 0);
    if (glm::distance(step, _contentTargetPosition) > LEAST_NEW_STEP)
        _contentTargetPosition = step;
}

void BattleClientHero::OnCleanTarget() const
{
    if (_view)
        _view->PutDownGun();
}

Vector3 BattleClientHero::GetWeaponPosition() const
{
    return _view ? _view->GetWeaponPosition() : BattleHero::GetWeaponPosition();
}

void BattleClientHero::SetAttackTarget(int targetId)
{
    BattleHero::SetAttackTarget(targetId);
    if (targetId == 0)
        OnCleanTarget();
}

void BattleClientHero::ChangeAttr(Const name, int value)
{
    // The base goes first, so that RefreshWeapon reads the new bullet type. Without a figure
    // nothing is lost, as OnViewArrived refreshes the weapon too.
    BattleHero::ChangeAttr(name, value);
    if (name == Const::ATTR_BULLET_TYPE && _view)
        RefreshWeapon();
}

void BattleClientHero::PlaySkill(int index, const SkillCue&)
{
    if (_view)
        _view->PlaySkill(index);
}

void BattleClientHero::OnUpdate(float deltaTime)
{
    BattleHero::OnUpdate(deltaTime);
    if (GetAttackTarget() != 0)
        RefreshMoveTarget(GetAttackTarget());
    if (!_view)
        return;

    // The body counts as arrived within STEP_REACH, so a frame's step need not land exactly: from
    // 2 units away it walks until no more than 0.5 is left.
    const Vector3 rest = _contentTargetPosition - _contentPosition;
    const bool moves = glm::length(rest) > STEP_REACH;
    _view->SetMove(moves);
    if (!moves)
        return;
    _contentPosition += Normalized(rest) * MOVE_SPEED * deltaTime;
    _view->SetContentLocalPosition(_contentPosition);
}

void BattleClientHero::Attack(const std::vector<int>& targetIds)
{
    // The list must not be empty, or at() throws. If the first target is gone, the whole attack is
    // dropped, the base's part included.
    const BattleEntity* target = _field->GetEntity(targetIds.at(0));
    if (!target)
        return;
    if (_view)
        _view->PlayAttack(Position(), target->Position());
    BattleHero::Attack(targetIds);
}

void BattleClientHero::OnViewArrived()
{
    Transform& root = _view->Root();
    root.SetParent(&GetViewParent());
    root.SetRotation(Rotation());
    root.SetLocalScale(Scale());
    // Catches up with a bullet type that was set while the figure was loading.
    RefreshWeapon();

    // The hero lasts as long as its battle, and so as long as the wait.
    _field->Wait(SPEAK_DELAY, [this] {
        if (_view)
            _view->PlaySpeak();
    });
    // Pets placed before the island came were put at the origin, so they are all placed again.
    for (int index = 0; const auto& pet : _field->GetPets())
        FixPetPositions(*pet, index++);
}

void BattleClientHero::RefreshWeapon() const
{
    // Needs the figure; ChangeAttr checks for it and OnViewArrived runs only once it is there.
    _view->SetMode(BulletType() == LIGHTNING_BULLET_TYPE);
}
}

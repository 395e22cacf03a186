/*
 * Sets up the player's hero and decides whom it shoots at. `Init` fills the attributes from the
 * unit's row, then adds the talents and notes the pets of the formation. The target comes from
 * outside through `SetAttackTarget`; the attack step of `BattleUnit` then asks `GetAttackTargets`
 * for it and for the extra targets that the bullet count allows.
 */
#include "Game/Battle/Logic/Units/BattleHero.h"

#include "Game/Battle/BattlePrefs.h"
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/Sounds/SoundManager.h"
#include "Gameconfig/logic.pb.h"
#include "Gameconfig/talent.pb.h"

namespace Game
{
void BattleHero::Init(BattleField& field, int id, BattleTeam team, int unitType)
{
    BattleUnit::Init(field, id, team, unitType, Vector3(0));
    // The talents add to the attributes, so they have to follow the base `Init`, which resets them
    // to the row's values.
    InitTalent();
    _battlePetTypes.clear();
    for (const pb::BattlePet& pet : SaveManager::Instance().Role().GetBattlePets())
        _battlePetTypes.push_back(pet.petelem().type());
}

void BattleHero::Dispose()
{
    BattleUnit::Dispose();
    _lastAttacks.clear();
    _attackTargetId = 0;
}

void BattleHero::SetAttackTarget(int targetId)
{
    // A new main target also drops the remembered extras, so the next attack picks them afresh.
    _lastAttacks.clear();
    _attackTargetId = targetId;
}

bool BattleHero::IsAutoSkill() const
{
    return IsAutoSkillOn();
}

std::optional<std::vector<int>> BattleHero::GetAttackTargets()
{
    if (_attackTargetId == 0)
        return std::nullopt;

    std::vector<int> targets{_attackTargetId};
    // With 3 bullets, main target 7 and last targets 7, 4 and 9, of which 4 is gone, the list
    // becomes 7, 9 and one more is sought in range.
    const auto missing = [&] { return AttrBulletCount() - static_cast<int>(targets.size()); };
    for (const int id : _lastAttacks)
        if (missing() > 0 && id != _attackTargetId && _field->GetEntity(id))
            targets.push_back(id);

    if (missing() > 0)
        for (const int id : _field->FindNearestEnemy(targets, Position(), UnitConfig().range(), missing()))
            targets.push_back(id);
    return _lastAttacks = targets;
}

float BattleHero::GetAttackTime() const
{
    constexpr float AIM_SECONDS = 0.1f;
    return BattleUnit::GetAttackTime() + AIM_SECONDS;
}

void BattleHero::OnFire(int)
{
    if (const std::string sound = GetAtkSound(); !sound.empty())
        SoundManager::Instance().PlaySound(sound);
}

void BattleHero::InitTalent()
{
    for (const pb::Talent& talent : SaveManager::Instance().Role().GetTalents())
    {
        const TalentpointBean& point = DataManager::Instance().GetTalentPoint(talent.index());
        AddAttr(point.attributes(), point.arg());
    }
}
}

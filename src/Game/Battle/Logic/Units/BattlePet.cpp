/*
 * Names the pet's attack sound by its base type; other types get an empty name, which `OnFire`
 * skips.
 */
#include "Game/Battle/Logic/Units/BattlePet.h"

#include "Game/Data/DataManager.h"

namespace Game
{
std::string BattlePet::GetAtkSound() const
{
    const int kind = DataManager::Instance().GetPetBaseType(UnitType());
    return kind == 101 || kind == 106 || kind == 107 || kind == 108 ? fmt::format("{}_atk", kind) : "";
}
}

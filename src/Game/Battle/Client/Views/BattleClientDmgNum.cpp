/*
 * Readies a number for its pop-up, undoing the fade and the offset that its last showing may have
 * left.
 */
#include "Game/Battle/Client/Views/BattleClientDmgNum.h"

namespace Game
{
void BattleClientDmgNum::Set(int valueType, int value) const
{
    _colorList->Use(valueType);
    // Widened first, because the lowest int has no positive counterpart.
    _text->SetText(std::to_string(std::abs(int64_t{value})));
    _text->Tint.A = 1;
    _text->GetTransform().SetLocalPosition(Vector3(0));
    _animator->SetTrigger(ENTER);
}
}

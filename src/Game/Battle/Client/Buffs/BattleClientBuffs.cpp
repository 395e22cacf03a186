/*
 * Finds the view for a buff's kind, loads it on the buff's behalf and hands it on once it hangs on
 * the receiver.
 */
#include "Game/Battle/Client/Buffs/BattleClientBuffs.h"

namespace Game
{
void CreateBuffView(BattleBuff& buff, std::function<void(BattleClientBuffView&)> onViewAttach)
{
    const Const kind = buff.EffName;
    const std::optional<BattleViewInfo> info = BattleViewInfo::GetBuffInfo(kind);
    if (!info)
        return;

    const bool inHead = kind == Const::EFF_POISON || kind == Const::EFF_STUN || kind == Const::EFF_TAUNT;
    const auto attach = [&buff, inHead, onViewAttach = std::move(onViewAttach)](BattleClientBuffView& view) {
        // If attaching fails, the caller never hears of the view.
        if (view.AttachTo(*buff.Receiver, inHead))
            onViewAttach(view);
    };
    LoadViewFor<BattleClientBuffView>(buff, *info, attach);
}
}

/*
 * Stores buffs in two ways: one list owns them in order of arrival, and a list per kind holds bare
 * pointers for quick lookup. Detaching ends a buff and takes it off its kind's list at once, but
 * the owning list keeps it until the sweep in UpdateBuffs, so references to it stay valid within
 * the frame.
 */
#include "Game/Battle/Logic/Buffs/BattleBuffEntity.h"

namespace Game
{
void BattleBuffEntity::AttachBuff(std::shared_ptr<BattleBuff> buff)
{
    if (!IsAlive())
        return;
    // OnAttach comes before the buff is listed; afterwards HasBuff would count the buff itself and
    // it could never be the first.
    buff->OnAttach(!HasBuff(buff->EffName));
    _buffs.at(Slot(buff->EffName)).push_back(buff.get());
    _buffList.push_back(std::move(buff));
}

void BattleBuffEntity::AttachClone(const BattleBuff& buff)
{
    std::shared_ptr<BattleBuff> clone = buff.Clone();
    clone->ChangeReceiver(*this);
    AttachBuff(std::move(clone));
}

void BattleBuffEntity::DetachBuff(Const effName)
{
    // The loop runs over a copy because DetachBuff erases from the list being read.
    for (BattleBuff* buff : std::vector(GetBuffs(effName)))
        DetachBuff(*buff);
}

void BattleBuffEntity::DetachBuff(BattleBuff& buff)
{
    if (buff.IsAlive())
        buff.Dispose();
    std::erase(_buffs.at(Slot(buff.EffName)), &buff);
}

void BattleBuffEntity::DispelDeBuff()
{
    // Entries stay in the owning list here, so the sweep releases them again and OnDetach runs a
    // second time.
    for (size_t i = _buffList.size(); i-- > 0;)
        if (BattleBuff::DEBUFF.contains(_buffList[i]->EffName))
            Release(*_buffList[i]);
}

void BattleBuffEntity::UpdateBuffs(float deltaTime)
{
    // A tick may add buffs, or kill and dispose this entity, which empties the list.
    for (size_t i = 0; i < _buffList.size() && IsAlive(); ++i)
        std::shared_ptr(_buffList[i])->Update(deltaTime);

    for (size_t i = _buffList.size(); i-- > 0;)
    {
        if (_buffList[i]->IsAlive())
            continue;
        // Release needs the buff alive in memory, so it comes before the erase that drops the
        // owning pointer.
        Release(*_buffList[i]);
        _buffList.erase(_buffList.begin() + i);
    }
}

std::vector<BattleBuff*> BattleBuffEntity::GetBuffList() const
{
    std::vector<BattleBuff*> live;
    for (const auto& buff : _buffList)
        if (buff->IsAlive())
            live.push_back(buff.get());
    return live;
}

BattleView* BattleBuffEntity::GetBuffView(Const buffName) const
{
    const auto found = _buffViews.find(buffName);
    return found == _buffViews.end() ? nullptr : found->second;
}

void BattleBuffEntity::Dispose()
{
    // The entity is ended first so that AttachBuff refuses anything an OnDetach might try to add
    // during the clean-up.
    BattleEntity::Dispose();
    for (size_t i = _buffList.size(); i-- > 0;)
        Release(*_buffList[i]);
    // The map is emptied before the views are disposed, so a DetachBuffView call made meanwhile
    // cannot upset this loop.
    for (const auto& [kind, view] : std::exchange(_buffViews, {}))
        view->Dispose();
    _buffList.clear();
}

void BattleBuffEntity::Release(BattleBuff& buff)
{
    DetachBuff(buff);
    // The buff is already off its kind's list, so an empty list means that it was the last.
    buff.OnDetach(!HasBuff(buff.EffName));
}
}

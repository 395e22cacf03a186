#pragma once

#include "Game/Battle/Logic/BattleView.h"
#include "Game/Battle/Logic/Buffs/BattleBuff.h"

#include <array>
#include <map>

namespace Game
{
/// An entity that holds buffs: a unit, or the ground. A buff that has ended stays listed until the next sweep.
class BattleBuffEntity : public BattleEntity
{
public:
    /// Null while it has none.
    [[nodiscard]] virtual BattleView* GetView() const { return nullptr; }

    /// The dead take no buffs.
    void AttachBuff(std::shared_ptr<BattleBuff> buff);

    /// Attaches a clone of `buff`, which takes no id and knows no limit.
    void AttachClone(const BattleBuff& buff);

    /// These end buffs without their finish callbacks.
    void DetachBuff(Const effName);
    void DetachBuff(BattleBuff& buff);
    void DispelDeBuff();

    void UpdateBuffs(float deltaTime);

    /// In the order in which they came. It may hold buffs that have ended in this frame.
    [[nodiscard]] const std::vector<BattleBuff*>& GetBuffs(Const effName) const { return _buffs.at(Slot(effName)); }
    [[nodiscard]] int GetBuffCount(Const effName) const { return static_cast<int>(GetBuffs(effName).size()); }
    [[nodiscard]] bool HasBuff(Const effName) const { return !GetBuffs(effName).empty(); }

    /// The live buffs of all kinds.
    [[nodiscard]] std::vector<BattleBuff*> GetBuffList() const;
    [[nodiscard]] int GetBuffCount() const { return static_cast<int>(GetBuffList().size()); }

    /// All buffs of one kind share a view. False when the kind has one already.
    bool AttachBuffView(Const buffName, BattleView& buffView) { return _buffViews.emplace(buffName, &buffView).second; }
    [[nodiscard]] BattleView* GetBuffView(Const buffName) const;
    void DetachBuffView(Const buffName) { _buffViews.erase(buffName); }  ///< Without disposing it.

    void Dispose() override;

protected:
    void OnUpdate(float deltaTime) override { UpdateBuffs(deltaTime); }

    std::map<Const, BattleView*> _buffViews;

private:
    static constexpr size_t Slot(Const effName) { return effName - Const::EFF_BAIT; }

    /// Ends the buff if it is alive, takes it off its kind's list and tells it so.
    void Release(BattleBuff& buff);

    std::vector<std::shared_ptr<BattleBuff>> _buffList;
    std::array<std::vector<BattleBuff*>, Const::EFF_FIRE_AREA - Const::EFF_BAIT + 1> _buffs;
};
}

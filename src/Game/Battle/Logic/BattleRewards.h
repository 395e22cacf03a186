#pragma once

#include "Game/Data/Beans.h"
#include "Game/Save/SaveTypes.h"

#include <map>
#include <set>

namespace Game
{
/// The unit type of each of a wave's enemies, in the order in which they come.
[[nodiscard]] std::vector<int> EnemiesOf(const LevelorderBean& wave);

/// Which enemies of one battle carry what, and what has been collected from them.
class BattleRewards
{
public:
    /// Each list is in the order in which its types were first collected.
    struct Haul
    {
        ItemList Items;
        std::vector<pb::PetInfo> Pets;
    };

    /// Rolls every drop of a stage.
    void CulEnemyDrops(int level, const std::vector<const LevelorderBean*>& waves);

    /// `place` is the enemy's place in its wave, from 0.
    [[nodiscard]] bool CarriesSkill(int waveIndex, int place) const { return _skillDrops[waveIndex].contains(place); }

    /// By an enemy's number among the wave enemies, or among the bosses. Null when it carries nothing.
    [[nodiscard]] const ItemList* ItemsOf(int index) const;
    [[nodiscard]] const std::vector<int>* PetsOf(int bossIndex) const;

    void ColItem(const ItemList& items);
    void ColPet(const std::vector<int>& petTypes);

    /// Adds the first-clear rewards when they are due, and gives the total.
    [[nodiscard]] Haul Finish(int level, bool isVic);

private:
    /// Splits an item among random enemies, at most one in ten.
    void ShareOut(const pb::StItemElem& item, int enemyCount);

    std::vector<std::set<int>> _skillDrops;
    std::map<int, ItemList> _itemDrops;
    std::map<int, std::vector<int>> _petDrops;
    ItemList _realItemRewards;
    std::vector<pb::PetInfo> _realPetRewards;
};
}

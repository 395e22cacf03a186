#pragma once

#include "Game/Data/Beans.h"

#include <optional>
#include <string>
#include <string_view>

namespace Game
{
/// Names a view and its template. The builders are the catalogue of all that a battle loads.
struct BattleViewInfo
{
    [[nodiscard]] static BattleViewInfo GetInfo(const UnitviewBean& viewInfo);
    [[nodiscard]] static BattleViewInfo GetInfo(const BulletviewBean& viewInfo);
    [[nodiscard]] static BattleViewInfo GetPetUIInfo(const UnitviewBean& viewInfo);
    [[nodiscard]] static BattleViewInfo GetIsland();
    [[nodiscard]] static BattleViewInfo GetHpInfo();
    [[nodiscard]] static BattleViewInfo GetDmgInfo();
    [[nodiscard]] static BattleViewInfo GetDropInfo();
    [[nodiscard]] static BattleViewInfo GetHeroHpInfo();
    [[nodiscard]] static BattleViewInfo GetRaftInfo(int level);
    /// None for a kind that has no art.
    [[nodiscard]] static std::optional<BattleViewInfo> GetBuffInfo(Const key);
    /// None for a name that is no effect's.
    [[nodiscard]] static std::optional<BattleViewInfo> GetEffInfo(std::string_view key);

    std::string Name;  ///< Views of one name share a template and a free stack.
    std::string AssetBundleName;
    std::string PrefabName;
};
}

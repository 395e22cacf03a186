/*
 * Works out the pooling name, bundle path and template name of each kind of battle view. The
 * builders end in `InFolder` and differ in how they form its arguments: from a config row, a
 * level, a key or fixed text. Only the buff and effect builders can come back empty, the first by
 * asking the asset manager, the second by looking in a fixed list.
 */
#include "Game/Battle/Client/Views/BattleViewInfo.h"

#include "Engine/Core/Ranges.h"
#include "Frameworks/Velkor/ABSystem/ABManager.h"
#include "Game/Common.h"
#include "Game/Data/ConstText.h"
#include "Game/Data/DataManager.h"

#include "Gameconfig/view.pb.h"

namespace Game
{
namespace
{
constexpr std::string_view EFFECTS[] = {"Fog",     "Thunder",       "Booom",  "Smoke",      "Coco",
                                        "IceFog",  "Tentacle",      "Heal",   "FollowBoom", "LightWave",
                                        "EleBoom", "PoisonDotArea", "Dispel", "Boom",       "Kill"};

// The template is the last part of its own path: "Battle/Drops" with "Drop" gives
// "Battle/Drops/Drop.template".
BattleViewInfo InFolder(std::string name, std::string_view folder, std::string_view blueprint)
{
    return {std::move(name), fmt::format("{}/{}.template", folder, blueprint), std::string(blueprint)};
}
}

BattleViewInfo BattleViewInfo::GetInfo(const UnitviewBean& viewInfo)
{
    const int type = viewInfo.type();
    const bool isPet = type > 1000;
    // Whatever fits neither range falls to the heroes: 99, 300 and 1000 do, while 100 to 299 are
    // enemies and pets start at 1001.
    const std::string_view folder = isPet ? "Pets" : type >= 100 && type < 300 ? "Enemies" : "Heroes";
    const int number = isPet ? DataManager::Instance().GetPetBaseType(type) : type;
    // A pet goes by its base type, so pets of one base type and name share a template and a free
    // stack. Type 7 named "Abc" gives the unit "7_Abc" and the path
    // "Battle/Heroes/7_Abc/Abc.template".
    const std::string unit = fmt::format("{}_{}", number, viewInfo.name());
    return InFolder(fmt::format("{}-{}", folder, unit), fmt::format("Battle/{}/{}", folder, unit), viewInfo.name());
}

BattleViewInfo BattleViewInfo::GetInfo(const BulletviewBean& viewInfo)
{
    const std::string& name = viewInfo.name();
    return InFolder("bullet-" + name, fmt::format("Battle/Bullets/{}_{}", viewInfo.type(), name), name);
}

BattleViewInfo BattleViewInfo::GetPetUIInfo(const UnitviewBean& viewInfo)
{
    // The avatar lies in the folder of the pet's battle figure, and the suffix tells the two
    // templates apart.
    const std::string avatar = viewInfo.name() + "UI";
    const int kind = DataManager::Instance().GetPetBaseType(viewInfo.type());
    return InFolder("Pets-" + avatar, fmt::format("Battle/Pets/{}_{}", kind, viewInfo.name()), avatar);
}

BattleViewInfo BattleViewInfo::GetIsland()
{
    return InFolder("island", "Battle/Heroes/Island", "Island");
}

BattleViewInfo BattleViewInfo::GetHpInfo()
{
    return InFolder("hp", "Canvases/Prefabs", "HP");
}

BattleViewInfo BattleViewInfo::GetDmgInfo()
{
    return InFolder("dmg", "Canvases/Prefabs", "Damagenum");
}

BattleViewInfo BattleViewInfo::GetDropInfo()
{
    return InFolder("drop", "Battle/Drops", "Drop");
}

BattleViewInfo BattleViewInfo::GetHeroHpInfo()
{
    return InFolder("herohp", "Canvases/Prefabs", "HeroHp");
}

BattleViewInfo BattleViewInfo::GetRaftInfo(int level)
{
    const std::string raft = fmt::format("WoodenRaft{}", level);
    return InFolder(fmt::format("raft{}", level), "Battle/Heroes/" + raft, raft);
}

std::optional<BattleViewInfo> BattleViewInfo::GetBuffInfo(Const key)
{
    const std::string kind = Data::ToString(key);
    BattleViewInfo info = InFolder("buff-" + kind, "Battle/Buff/" + kind, kind);
    // Asked before anything is loaded, because the view manager throws when a load brings no
    // template.
    if (!ABManager::Instance().Contains(info.AssetBundleName))
        return std::nullopt;
    return info;
}

std::optional<BattleViewInfo> BattleViewInfo::GetEffInfo(std::string_view key)
{
    if (!Contains(EFFECTS, key))
        return std::nullopt;
    return InFolder(fmt::format("eff-{}", key), fmt::format("Battle/Effs/{}", key), key);
}
}

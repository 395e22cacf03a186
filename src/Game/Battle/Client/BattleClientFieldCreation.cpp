/*
 * Makes the field's entities in their client form and shows passing effects and damage numbers.
 * Each entity override hands its arguments to a pooled class's Create, which runs that class's
 * Init; all but the chain and the buffs also get `_root` as the parent of their views. Effects and
 * numbers are not entities: both go through LoadTimeView, which lists them in `_timeViews`. The
 * hero has to be made before the pets, and enemies need the HUD.
 */
#include "Game/Battle/Client/BattleClientDrop.h"
#include "Game/Battle/Client/BattleClientField.h"
#include "Game/Battle/Client/BattleClientGround.h"
#include "Game/Battle/Client/Buffs/BattleClientBuffs.h"
#include "Game/Battle/Client/Projectiles/BattleClientBullet.h"
#include "Game/Battle/Client/Projectiles/BattleClientFollowBullet.h"
#include "Game/Battle/Client/Projectiles/BattleClientLightningChain.h"
#include "Game/Battle/Client/Projectiles/BattleClientRotateLightning.h"
#include "Game/Battle/Client/Projectiles/BattleClientSkillBullet.h"
#include "Game/Battle/Client/Units/BattleClientEnemy.h"
#include "Game/Battle/Client/Units/BattleClientHero.h"
#include "Game/Battle/Client/Units/BattleClientPet.h"
#include "Game/Battle/Client/Views/BattleClientDmgNum.h"
#include "Game/Save/SaveManager.h"
#include "Game/Sounds/SoundManager.h"
#include "Game/UI/Battle/BattleUI.h"
#include "Game/UI/Guides.h"

namespace Game
{
// The view gets its lifetime on arrival, so slow loading takes nothing from the seconds it shows.
// `place` runs last, when the view is already listed.
template <class View>
void BattleClientField::LoadTimeView(const BattleViewInfo& info, float time, std::function<void(View&)> place)
{
    const auto onArrive = [this, battle = _disposals, time, place = std::move(place)](int, View& view) {
        // A view asked for when the count was 3 and arriving when it is 4 is disposed at once,
        // before it is listed or placed.
        if (battle != _disposals)
            return view.Dispose();
        view.SetLifeTime(time);
        _timeViews.push_back(&view);
        place(view);
    };
    BattleViewManager::Instance().LoadView<View>(info, 0, onArrive);
}

void BattleClientField::CreateEff(std::string_view name, const Vector3& position, float time, const Vector3& scale)
{
    CreateEff(name, position, time, scale, nullptr);
}

void BattleClientField::CreateEff(std::string_view name, const Vector3& position, float time, const Vector3& scale,
                                  OnEffect callback)
{
    const std::optional<BattleViewInfo> info = BattleViewInfo::GetEffInfo(name);
    if (!info)
        return;
    const auto place = [this, position, scale, callback = std::move(callback)](BattleClientTimeView& view) {
        view.Root().SetParent(_root.Get());
        view.SetPosition(position);
        view.SetScale(scale);
        // Comes last, so the callback can change the position and scale set above.
        if (callback)
            callback(view);
    };
    LoadTimeView<BattleClientTimeView>(*info, time, place);
}

void BattleClientField::CreateNum(const Vector3& pos, int colorIndex, int value, float offsetY, float time, float delay)
{
    // The point is projected at the call and not after the delay, so the number appears where the
    // spot was on the screen then. With `pos` at y 2 and `offsetY` 1.5, that is the point for y
    // 3.5.
    const auto place = [point = WorldToScreenPoint(pos + Vector3(0, offsetY, 0)), colorIndex,
                        value](const BattleClientDmgNum& number) {
        number.Root().SetParent(&Hud());
        number.SetPosition(point);
        number.Set(colorIndex, value);
    };
    Wait(delay, [this, time, place] { LoadTimeView<BattleClientDmgNum>(BattleViewInfo::GetDmgInfo(), time, place); });
}

auto BattleClientField::CreateGround(int id) -> Made<BattleGround>
{
    return BattleClientGround::Create(*_root, *this, id, BattleTeam::Ground);
}

auto BattleClientField::CreateHero(int id, int heroType) -> Made<BattleHero>
{
    return BattleClientHero::Create(*_root, *this, id, BattleTeam::Hero, heroType);
}

auto BattleClientField::CreatePet(int id, int petType, int index) -> Made<BattlePet>
{
    auto pet = BattleClientPet::Create(*_root, *this, id, BattleTeam::Hero, petType);
    // The cast holds because CreateHero makes this field's hero, who must exist before the first
    // pet is placed.
    static_cast<const BattleClientHero&>(GetHero()).FixPetPositions(*pet, index);
    return pet;
}

auto BattleClientField::CreateEnemy(int id, int type, const Vector3& pos, const LevelorderBean& waveConfig)
    -> Made<BattleEnemy>
{
    auto enemy = BattleClientEnemy::Create(*_root, *this, id, BattleTeam::Enemy, type, pos, waveConfig);
    // Needs the open HUD, so enemies can be made only between Start and Dispose. The HUD gets the
    // spawn point in screen coordinates.
    _battleUI->CreateEnemy(WorldToScreenPoint(pos));
    return enemy;
}

// The guide's callback keeps the id and not the drop, since the drop may be gone by then and
// PickUp looks it up again.
auto BattleClientField::CreateDrop(int id, const Vector3& position) -> Made<BattleDrop>
{
    SoundManager::Instance().PlaySound("drop");
    auto drop = BattleClientDrop::Create(*_root, *this, id, position);
    // The guide's ring is larger than the drop, so a tap that ends the guide picks the drop up wherever it lands.
    if (!Role().IsGuideFinish(Guide::FIRST_DROP))
        ShowGuide(Guide::FIRST_DROP, position).SetCallback([this, id] { PickUp(id); });
    return drop;
}

auto BattleClientField::CreateBullet(int id, int bulletType, const BulletAttr& bulletAttr, const Vector3& position,
                                     int targetId, float rotation) -> Made<BattleBullet>
{
    return BattleClientBullet::Create(*_root, *this, id, bulletType, bulletAttr, position, targetId, rotation);
}

auto BattleClientField::CreateFollowBullet(int id, int bulletType, const BulletAttr& bulletAttr,
                                           const Vector3& position, int targetId, Skill_208& skill)
    -> Made<BattleFollowBullet>
{
    return BattleClientFollowBullet::Create(*_root, *this, id, bulletType, bulletAttr, position, targetId, skill);
}

auto BattleClientField::CreateSkillBullet(int id, int type, const Vector3& startPos, const Vector3& endPos,
                                          float areaScale, float rotation) -> Made<BattleSkillBullet>
{
    return BattleClientSkillBullet::Create(*_root, *this, id, type, startPos, endPos, areaScale, rotation);
}

auto BattleClientField::CreateLightningChain(int id, Skill_202& skill, BattleUnit& target) -> Made<BattleLightningChain>
{
    // No parent is passed, as the chain has no main view and shows its bolts through CreateEff.
    return BattleClientLightningChain::Create(*this, id, skill, target);
}

auto BattleClientField::CreateRotateLightning(int id, Skill_207& skill, float angle) -> Made<BattleRotateLightning>
{
    // The list must hold at least one position. The larger coordinate of the first becomes the
    // radius: (3, 5) gives 5.
    const Vector3& corner = _enemyMovePositions.front();
    return BattleClientRotateLightning::Create(*_root, *this, id, skill, std::max(corner.x, corner.y), angle);
}

auto BattleClientField::CreateBuff(int id, Const effName, int fromId, BattleBuffEntity& receiver, float lifeTime,
                                   BuffArgs args) -> Made<BattleBuff>
{
    return WithBuffRules(effName, [&]<class Rules>(std::type_identity<Rules>) -> Made<BattleBuff> {
        // `effName` has selected the rules; the receiver, compared by address, selects the class
        // around them. Each buff on the ground has a view of its own that can be moved, while
        // those on a unit share one mark for each kind.
        if (&receiver == &GetGround())
            return AreaBuff<Rules>::Create(*this, id, effName, fromId, receiver, lifeTime, std::move(args));
        return MarkedBuff<Rules>::Create(*this, id, effName, fromId, receiver, lifeTime, std::move(args));
    });
}
}

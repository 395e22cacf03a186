/*
 * Shows an enemy on top of its battle logic: moving, scaling, hurting and healing run the
 * BattleEnemy step first, then carry the result over to the body, the health bar and the floating
 * numbers. Hurts and heals queue their numbers, which OnUpdate lets out one at a time until a
 * killing blow sends out the rest together. The body and the bar arrive some time after they are
 * asked for, so code checks their slots before use, and the arrival callbacks catch up with what
 * was missed.
 */
#include "Game/Battle/Client/Units/BattleClientEnemy.h"

#include "Game/Battle/BattleConfig.h"
#include "Game/Battle/Client/BattleClientField.h"
#include "Game/Battle/Client/Views/BattleClientBuffView.h"
#include "Game/Data/DataManager.h"

namespace Game
{
namespace
{
constexpr float LEAST_SIDEWAYS_SPEED = 0.01f;
constexpr Vector3 HP_OFFSET{0, 1, 0};
constexpr float HEAL_SECONDS = 0.5f;
constexpr float CORPSE_SECONDS = 1;
constexpr float SUMMONER_CORPSE_SECONDS = 0.5f;

constexpr float NUM_OFFSET_Y = 3;
constexpr float NUM_SECONDS = 0.5f;
constexpr float LAST_NUMS_INTERVAL = 0.1f;
constexpr float LAST_NUMS_MAX_SECONDS = 0.5f;

// A heal takes colour 1 whatever its hurt type. A hurt takes its type's value plus one, so value 1
// gives colour 2.
int GetHurtTextColorIndex(EffectType effectType, HurtType hurtType)
{
    return effectType == EffectType::Heal ? 1 : static_cast<int>(hurtType) + 1;
}
}

void BattleClientEnemy::Init(Transform& parent, BattleClientField& field, int id, BattleTeam team, int unitType,
                             const Vector3& position, const LevelorderBean& waveConfig)
{
    BattleEnemy::Init(field, id, team, unitType, position, waveConfig);
    _clientField = &field;
    // The object may serve again as another entity, so what its last life left in the bar flag and
    // the number queue is cleared.
    _showHp = false;
    _numQueue.clear();
    _lastNumTime = 0;
    Show(parent, BattleViewInfo::GetInfo(DataManager::Instance().GetUnitViewConfig(unitType)),
         [this] { _view->SetMove(true); });
}

void BattleClientEnemy::Dispose()
{
    ClientEntity::Dispose();
    // The bar hangs under the HUD and not under the body, so it has to be handed back separately.
    _hp.Dispose();
}

void BattleClientEnemy::SetPosition(const Vector3& position)
{
    BattleEnemy::SetPosition(position);
    if (_view)
        _view->Root().SetPosition(StandingPosition());
    // The bar lives in screen space and does not follow the body by itself.
    if (_hp)
        PlaceHp();
}

void BattleClientEnemy::SetScale(const Vector3& scale)
{
    BattleEnemy::SetScale(scale);
    if (_view)
        _view->Root().SetLocalScale(scale);
}

void BattleClientEnemy::PlaySkill(int index, const SkillCue&)
{
    if (_view)
        _view->PlaySkill(index);
}

void BattleClientEnemy::CreateNum(EffectType effectType, HurtType hurtType, int realValue, float delay) const
{
    _clientField->CreateNum(Position(), GetHurtTextColorIndex(effectType, hurtType), -realValue, NUM_OFFSET_Y,
                            NUM_SECONDS, delay);
}

// The buff map is swapped for an empty one before the loop, so nothing a mark's Dispose does to
// _buffViews can upset the iteration.
void BattleClientEnemy::PlayDeath()
{
    if (_view)
        _view->PlayDeath();
    DisposeHp();
    // The marks do not fade with the body, and would be left hanging over the water.
    for (const auto& [kind, mark] : std::exchange(_buffViews, {}))
        mark->Dispose();
}

// Does no harm without a bar, since an empty slot ignores Dispose. A bar still loading when the
// enemy dies is turned away by LoadViewFor.
void BattleClientEnemy::DisposeHp()
{
    if (_hp)
        _hp->SetValue(0);
    _hp.Dispose();
}

void BattleClientEnemy::OnUpdate(float deltaTime)
{
    BattleEnemy::OnUpdate(deltaTime);
    ShowNextNumber();
    // A mark's clock runs only when its owner steps it; without this a timed mark would not end.
    for (const auto& [kind, view] : _buffViews)
        if (auto* mark = dynamic_cast<BattleClientBuffView*>(view))
            mark->Update(deltaTime);
    // Set on each update, so the animation freezes and thaws with the buff and needs no event for
    // either.
    if (_view)
        _view->SetAnimationSpeed(HasBuff(Const::EFF_FROZEN) ? 0 : 1);
}

Vector3 BattleClientEnemy::UpdateMove(float deltaTime)
{
    const Vector3 velocity = BattleEnemy::UpdateMove(deltaTime);
    if (_view)
        _view->SetMove(velocity != Vector3(0));

    // On its way up or down it faces the island.
    const bool facesLeft = std::abs(velocity.x) < LEAST_SIDEWAYS_SPEED ? Position().x > 0 : velocity.x < 0;
    // At x = 3 and sinking straight down, velocity.x is 0, so the position decides and it faces
    // left; with an AttrScale() of 2 the scale is (-2, 2, -2). Negating x and z together amounts
    // to a half turn about the y axis.
    const float facing = facesLeft ? -1 : 1;
    SetScale(Vector3(facing, 1, facing) * AttrScale());
    return velocity;
}

void BattleClientEnemy::RealHurt(HurtType hurtType, HurtFrom hurtFrom, int realValue)
{
    BattleEnemy::RealHurt(hurtType, hurtFrom, realValue);
    _clientField->RecordDmg(realValue);
    // Queued before the check for death, so that the killing blow's own number is among the last
    // ones.
    _numQueue.push_back({EffectType::Hurt, hurtType, realValue});
    if (!IsAlive())
        return ShowLastNumbers();

    if (_view)
        _view->PlayHurt();
    // The first wound that does not kill asks for the bar, and _showHp keeps it from being asked
    // for twice. Wounds that land while it loads need nothing here, because ShowHp reads the
    // health on arrival.
    if (_hp)
        _hp->SetValue(Health());
    else if (!std::exchange(_showHp, true))
        ShowHp();
}

void BattleClientEnemy::RealHeal(int value)
{
    BattleEnemy::RealHeal(value);
    _numQueue.push_back({EffectType::Heal, HurtType::None, value});
    if (_hp)
        _hp->SetValue(Health());

    // The glow may arrive after the enemy has gone, so the callback holds a PoolRef and not
    // `this`. If the enemy or its body is missing, the glow stays where it was created.
    const auto follow = [self = PoolRef(*this)](const BattleClientTimeView& glow) {
        if (const auto enemy = self.Lock(); enemy && enemy->_view)
        {
            glow.Root().SetParent(&enemy->_view->GetTransform());
            glow.Root().SetLocalPosition(Vector3(0));
        }
    };
    _clientField->CreateEff("Heal", Position(), HEAL_SECONDS, Vector3(1), follow);
}

// Summoning wins when both buffs are present: the corpse then stays for half a second. With only
// the boom buff the enemy is disposed at once, and with neither the corpse stays for a second.
void BattleClientEnemy::OnDeath()
{
    const bool summons = HasBuff(Const::EFF_SUMMON_ON_DEATH);
    if (summons)
        PlaySkill(0, {});
    PlayDeath();
    if (!summons && HasBuff(Const::EFF_BOOM_ON_DEATH))
        Dispose();
    else
        _clientField->KeepCorpse(*this, summons ? SUMMONER_CORPSE_SECONDS : CORPSE_SECONDS);
}

void BattleClientEnemy::ShowHp()
{
    _hp.Load(*this, BattleViewInfo::GetHpInfo(), [this] {
        _hp->Root().SetParent(&BattleClientField::Hud());
        _hp->Root().SetAsFirstSibling();  // Beneath the numbers.
        PlaceHp();
        // Reset fills the bar at once and SetValue slides it down, so with 70 of 100 health left
        // it appears full and drops to 70.
        _hp->Reset(Hp());
        _hp->SetValue(Health());
    });
}

// Needs the bar to be there; both callers see to that. Until the body has come, the enemy's own
// position stands in for the head.
void BattleClientEnemy::PlaceHp() const
{
    const Vector3 place = _view ? _view->GetHeadTransform().Position() + HP_OFFSET : Position();
    _hp->Root().SetPosition(_clientField->WorldToScreenPoint(place));
}

void BattleClientEnemy::ShowNextNumber()
{
    if (_numQueue.empty() || _time <= _lastNumTime + BattleConfig::Enemy::DMG_NUM_INTERVAL)
        return;
    // The binding copies the entry, so its values outlast the erase.
    const auto [effect, type, value] = _numQueue.front();
    _numQueue.erase(_numQueue.begin());
    _lastNumTime = _time;
    CreateNum(effect, type, value, 0);
}

void BattleClientEnemy::ShowLastNumbers()
{
    // Three numbers keep the full 0.1 s spacing and start at 0, 0.1 and 0.2. Ten are squeezed to
    // 0.05 s, so the last starts at 0.45 and the whole burst stays within half a second.
    const float interval = std::min(LAST_NUMS_INTERVAL, LAST_NUMS_MAX_SECONDS / static_cast<float>(_numQueue.size()));
    for (float place = 0; const auto& [effect, type, value] : std::exchange(_numQueue, {}))
        CreateNum(effect, type, value, interval * place++);
}
}

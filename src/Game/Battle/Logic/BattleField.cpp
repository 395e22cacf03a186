/*
 * Runs a battle frame by frame: it spawns from the wave table, steps the entities, sweeps out the
 * dead and then judges the outcome. `Register` puts an entity into the owning list and into the
 * lookups by id and team, which hold plain pointers. A death reaches `OnEnemyDeath`, which settles
 * buffs, target, drop and rewards before the sweep. `Start` needs a field that is new or disposed,
 * because it resets neither the counters nor the lists.
 */
#include "Game/Battle/Logic/BattleField.h"

#include "Engine/Core/Random.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Game/Battle/Logic/BattleDrop.h"
#include "Game/Battle/Logic/BattleGround.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"
#include "Game/Battle/Logic/Units/BattlePet.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Gameconfig/level.pb.h"

namespace Game
{
using BattleUtils::Thousandths;

void BattleField::Start(int levelIndex)
{
    const DataManager& data = DataManager::Instance();
    _levelConfig = data.GetLevelConfig(levelIndex);
    if (!_levelConfig)
        throw Error("There is no stage {}", levelIndex);
    _levelIndex = levelIndex;
    _levelWaveConfig = data.GetLevelWaveConfig(levelIndex);
    _maxEnemyCount = _levelConfig->monstermax();
    _rewards.CulEnemyDrops(levelIndex, _levelWaveConfig);
    _waitsToken = std::make_shared<char>();

    Register(_ground = CreateGround(NextId()));

    // The first stage has a hero of its own, but only until it has been cleared.
    const int stage = SaveManager::Instance().Role().GetLevel();
    // With a saved level of 5, a replay of stage 1 takes its hero from the row for 5, while its
    // waves still come from stage 1.
    const LevelBean& heroRow = levelIndex == 1 && stage > 1 ? data.GetLevelConfigOrLast(stage) : *_levelConfig;
    Register(_hero = CreateHero(NextId(), heroRow.herotype()));

    for (const int petType : _hero->GetPets())
    {
        auto pet = CreatePet(NextId(), petType, static_cast<int>(_pets.size()));
        Register(_pets.emplace_back(std::move(pet)));
    }
    // Waits until the hero and all pets are registered, so that the whole team can be found while
    // skills are set up.
    for (BattleUnit* unit : GetTeams(BattleTeam::Hero))
        unit->InitSkills();

    // Last, so that a stage that fails to start is never stepped.
    _state = BattleState::Running;
}

BattleState BattleField::ExecFrame(float deltaTime)
{
    if (_state == BattleState::Victory || _state == BattleState::Defeat)
        _state = BattleState::None;
    if (_state != BattleState::Running)
        return _state;

    _time += deltaTime;
    OnUpdate(deltaTime);
    return _state = Outcome();
}

void BattleField::SetPause(bool pause)
{
    // The test keeps a second pause from saving `Pause` itself as the state to return to.
    if (pause && _state != BattleState::Pause)
        _lastState = std::exchange(_state, BattleState::Pause);
    else if (!pause && _state == BattleState::Pause)
        _state = _lastState;
}

void BattleField::Dispose()
{
    _waitsToken.reset();
    // The dead are passed over because they have been disposed already, and a pooled one would
    // return itself to its pool again.
    for (const auto& entity : _entities)
        if (entity->IsAlive() && entity != _hero)
            entity->Dispose();
    if (_hero)
        _hero->Dispose();  // Even a dead one: unlike an enemy, it does not dispose itself.

    _time = 0;
    _state = _lastState = BattleState::None;
    _levelIndex = _entityId = _enemyIndex = _waveIndex = _enemyId = _bossId = 0;
    _createEnemyTime = FIRST_SPAWN_SECONDS;
    _levelWaveConfig.clear();
    _heroLastTargetPos.reset();
    _rewards = {};

    _ground.reset();
    _hero.reset();
    _pets.clear();
    _drops.clear();
    _rotateLightnings.clear();
    _enemies.clear();
    _auraHolders = {};
    _entitiesTeamMap = {};
    _entitiesMap.clear();
    _entities.clear();
}

std::vector<BattleUnit*> BattleField::GetUnits() const
{
    std::vector<BattleUnit*> units = GetTeams(BattleTeam::Hero);
    std::ranges::copy(GetTeams(BattleTeam::Enemy), std::back_inserter(units));
    return units;
}

std::vector<int> BattleField::FindNearestEnemy(std::span<const int> ids, const Vector3& position, float distance,
                                               int count) const
{
    // Ids rise in the order of spawning, so they also settle equal distances.
    std::vector<std::pair<float, int>> found;
    for (const BattleEnemy* enemy : _enemies)
    {
        const float away = glm::distance(Vector2(enemy->Position()), Vector2(position));
        if ((distance < 0 || away < distance) && enemy->IsAlive() && std::ranges::find(ids, enemy->ID()) == ids.end())
            found.emplace_back(away, enemy->ID());
    }

    // Only the wanted part is sorted. For a count of 2 and enemies 1, 2 and 3 at distances 5, 3
    // and 3, the result is 2, 3.
    std::vector<int> nearest(count < 0 ? found.size() : std::min<size_t>(count, found.size()));
    std::ranges::partial_sort(found, found.begin() + nearest.size());
    for (size_t i = 0; i < nearest.size(); ++i)
        nearest[i] = found[i].second;
    return nearest;
}

void BattleField::ForEachEnemyWithin(const Vector3& position, float distance,
                                     const std::function<void(BattleEnemy&)>& visit) const
{
    // The ids are gathered before the first visit, so a visit may kill an enemy, which shrinks
    // `_enemies`, without upsetting this loop.
    for (const int id : FindNearestEnemy({}, position, distance, -1))
        if (BattleEnemy* enemy = GetEntity<BattleEnemy>(id))
            visit(*enemy);
}

void BattleField::LearnSkill(int chosen) const
{
    const DataManager& data = DataManager::Instance();
    _hero->AttachSkill(chosen);
    // An upgrade is attached too, but only a group is recorded in the save.
    if (data.IsSkillGroup(chosen))
        SaveManager::Instance().Role().SetTempIllustration(pb::SKILL, chosen);
    for (const auto& pet : _pets)
        pet->AddAttr(Const::ATTR_ALL_ATK_RATIO, data.GetBattleChoosePetAtkUpRatio());
}

void BattleField::SetTeamTarget(int targetId) const
{
    for (BattleUnit* unit : GetTeams(BattleTeam::Hero))
        if (auto* hero = dynamic_cast<BattleHero*>(unit))
            hero->SetAttackTarget(targetId);
}

void BattleField::Wait(float seconds, Action action) const
{
    // Each `Start` makes a new token, so a wait left from an earlier battle stays expired even
    // while the next one runs on the same field.
    AsyncManager::Instance().WaitSeconds(seconds, [battle = std::weak_ptr(_waitsToken), action = std::move(action)] {
        if (!battle.expired())
            action();
    });
}

void BattleField::OnEnemyDeath(BattleEnemy& enemy)
{
    const Vector3 place = enemy.Position();
    for (BattleBuff* bait : _ground->GetBuffs(Const::EFF_BAIT))
        if (bait->Covers(place))
            bait->IncLifeTime(Thousandths(bait->GetArg(BuffArg::Bait::LIFE_PER_DEATH)));

    // Only the original chill spreads. If clones did as well, it could pass on from death to
    // death.
    for (const BattleBuff* chill : enemy.GetBuffs(Const::EFF_CHILL))
        if (!chill->IsClone)
            ForEachEnemyWithin(place, chill->GetArg(BuffArg::Chill::SPREAD_RADIUS),
                               [&](BattleEnemy& other) { other.AttachClone(*chill); });

    // Leaves the list now and not at the sweep, so later searches and the count in `Outcome` no
    // longer see it.
    std::erase(_enemies, &enemy);
    if (enemy.ID() == _hero->GetAttackTarget())
    {
        // Target 0 means none. `ProcessEntities` then picks the enemy nearest to the place kept
        // here.
        SetTeamTarget(0);
        _heroLastTargetPos = place;
    }

    if (enemy.HasDrop())
        CreateDrop(place);
    // Both lookups go by the running numbers that `SpawnWaveEnemy` gave out.
    if (const ItemList* items = _rewards.ItemsOf(enemy.Index()))
        ColItemReward(WorldToScreenPoint(place), *items);
    if (const std::vector<int>* pets = _rewards.PetsOf(enemy.BossIndex()))
        ColPetReward(WorldToScreenPoint(place), *pets);
}

void BattleField::OnUpdate(float deltaTime)
{
    ProcessCreateEnemies(deltaTime);
    ProcessEntities(deltaTime);
}

void BattleField::Register(std::shared_ptr<BattleEntity> entity)
{
    _entitiesMap[entity->ID()] = entity.get();
    if (auto* unit = dynamic_cast<BattleUnit*>(entity.get()))
        _entitiesTeamMap[Slot(unit->Team())].push_back(unit);
    _entities.push_back(std::move(entity));
}

// Spawns at most one enemy a frame. The timer is set anew and not added to, so time overshot by a
// long frame is not made up.
void BattleField::ProcessCreateEnemies(float deltaTime)
{
    if (_waveIndex >= std::ssize(_levelWaveConfig))
        return;
    _createEnemyTime -= deltaTime;
    if (_createEnemyTime > 0)
        return;

    const LevelorderBean& wave = *_levelWaveConfig[_waveIndex];
    const std::vector<int> types = EnemiesOf(wave);
    _createEnemyTime = Thousandths(wave.enemyinterval());
    if (!types.empty())
        SpawnWaveEnemy(types[_enemyIndex], wave);

    // The longer pause replaces the interval set above. With three enemies, 0.5 s between them and
    // 4 s between waves, they come at 0, 0.5 and 1 s and the next wave at 5 s, give or take a
    // frame. An empty wave spawns nothing and ends here at once.
    if (++_enemyIndex >= std::ssize(types))
    {
        _createEnemyTime = Thousandths(wave.waveinterval());
        _enemyIndex = 0;
        ++_waveIndex;
    }
}

void BattleField::SpawnWaveEnemy(int type, const LevelorderBean& wave)
{
    BattleEnemy& enemy = CreateEnemy(type, wave, GetEnemyMovePositions().at(3), 0);
    // Both indices still point at this enemy, since the caller moves them on only afterwards. The
    // numbers below start at 1 and run through the whole battle, with bosses also counted on their
    // own.
    enemy.SetDrop(_rewards.CarriesSkill(_waveIndex, _enemyIndex));
    enemy.SetIndex(++_enemyId);
    if (BattleUtils::IsBoos(type))
        enemy.SetBossIndex(++_bossId);
}

// The loop goes by index because a step may append to `_entities` and move its storage, which
// would break an iterator. Nothing is erased until the pass is over.
void BattleField::ProcessEntities(float deltaTime)
{
    // Whatever is created during the pass is stepped in it too.
    for (size_t i = 0; i < _entities.size(); ++i)
        _entities[i]->Update(deltaTime);
    Sweep();

    // Chosen after the sweep, so a dead enemy cannot be picked. This also gives the team its first
    // target.
    if (_hero->GetAttackTarget() == 0 && !_enemies.empty())
        SetTeamTarget(GetSelectedHeroTarget());
}

// The test reads through each pointer, so `_entities`, whose erasure may free the objects, has to
// come last.
void BattleField::Sweep()
{
    const auto isDead = [](const auto& entity) { return !entity->IsAlive(); };
    for (auto& team : _entitiesTeamMap)
        std::erase_if(team, isDead);
    for (auto& holders : _auraHolders)
        std::erase_if(holders, isDead);
    std::erase_if(_enemies, isDead);
    std::erase_if(_drops, isDead);

    for (const auto& entity : _entities)
        if (isDead(entity))
            _entitiesMap.erase(entity->ID());
    std::erase_if(_entities, isDead);
}

// Random until a target of the team has fallen, then the nearest to where the last one fell. The
// caller makes sure that `_enemies` is not empty.
int BattleField::GetSelectedHeroTarget() const
{
    if (!_heroLastTargetPos)
        return _enemies[Random::Range(0, static_cast<int>(_enemies.size()))]->ID();
    const std::vector<int> nearest = FindNearestEnemy({}, *_heroLastTargetPos, -1, 1);
    return nearest.empty() ? 0 : nearest.front();
}

// Defeat is tested first, so a hero who falls together with the last enemy has lost. With a limit
// of 30, 29 living enemies are allowed and the 30th loses; a configured limit of 0 turns the rule
// off.
BattleState BattleField::Outcome() const
{
    if (!_hero->IsAlive() || (_levelConfig->monstermax() > 0 && std::ssize(_enemies) >= _maxEnemyCount))
        return BattleState::Defeat;
    if (_enemies.empty() && _waveIndex >= std::ssize(_levelWaveConfig))
        return BattleState::Victory;
    return _state;  // The frame itself may have paused the battle.
}
}

#pragma once

#include "Game/Battle/Logic/BattleEntity.h"
#include "Game/Battle/Logic/BattleRewards.h"

#include <array>
#include <optional>
#include <span>
#include <unordered_map>

namespace Game
{
class BattleBuffEntity;
class BattleBullet;
class BattleDrop;
class BattleFollowBullet;
class BattleGround;
class BattleHero;
class BattleLightningChain;
class BattlePet;
class BattleRotateLightning;
class BattleSkillBullet;
class Skill_202;
class Skill_207;
class Skill_208;

/// The simulation of a battle, which draws nothing. A subclass makes the entities, and so decides what is seen.
///
/// One field serves every battle: `Dispose`, `Start`, then `ExecFrame` until it reports the outcome, then
/// `GetRealReward`. An entity that dies can still be found by its id until the sweep that ends the frame.
class BattleField
{
public:
    /// How long the effect of an explosion shows.
    static constexpr float BURST_SECONDS = 0.5f;

    virtual ~BattleField() = default;

    /// Stages count from 1.
    virtual void Start(int levelIndex);

    /// Gives `Victory` or `Defeat` once, in the frame in which it happens, and `None` from then on.
    virtual BattleState ExecFrame(float deltaTime);

    /// Pauses do not nest: one `false` ends any number of `true`s.
    virtual void SetPause(bool pause);

    /// Ends the battle, and drops whatever still waits to happen in it.
    virtual void Dispose();

    virtual void SetActive(bool /*active*/) {}

    /// What was collected, with the first-clear rewards when this is the first victory. Ask once.
    [[nodiscard]] BattleRewards::Haul GetRealReward(bool isVic) { return _rewards.Finish(_levelIndex, isVic); }

    [[nodiscard]] BattleState GetState() const { return _state; }
    [[nodiscard]] float GetTime() const { return _time; }

    /// Null when there is none of that id, or when it is no `T`.
    template <class T = BattleEntity>
    [[nodiscard]] T* GetEntity(int id) const
    {
        const auto found = _entitiesMap.find(id);
        return found == _entitiesMap.end() ? nullptr : dynamic_cast<T*>(found->second);
    }

    /// These two exist from `Start` until `Dispose`.
    [[nodiscard]] BattleGround& GetGround() const { return *_ground; }
    [[nodiscard]] BattleHero& GetHero() const { return *_hero; }

    [[nodiscard]] const std::vector<std::shared_ptr<BattlePet>>& GetPets() const { return _pets; }
    [[nodiscard]] const std::vector<BattleEnemy*>& GetEnemies() const { return _enemies; }
    [[nodiscard]] const std::vector<std::shared_ptr<BattleDrop>>& GetDrops() const { return _drops; }
    [[nodiscard]] const std::vector<BattleUnit*>& GetTeams(BattleTeam team) const
    {
        return _entitiesTeamMap[Slot(team)];
    }
    [[nodiscard]] std::vector<BattleUnit*> GetUnits() const;

    /// The units that have been given a move-speed aura, or an attack-speed aura.
    [[nodiscard]] const std::vector<BattleUnit*>& GetAuraHolders(Const aura) const { return _auraHolders[Slot(aura)]; }

    /// The living enemies not among `ids` that are strictly nearer than `distance` in the plane, nearest first. A
    /// negative distance or count sets no limit.
    [[nodiscard]] std::vector<int> FindNearestEnemy(std::span<const int> ids, const Vector3& position, float distance,
                                                    int count) const;

    /// Visits them nearest first. An enemy that an earlier visit has killed is still visited.
    void ForEachEnemyWithin(const Vector3& position, float distance,
                            const std::function<void(BattleEnemy&)>& visit) const;

    /// The player's pick from a drop: the hero takes the skill group or upgrade, and every pet grows stronger.
    void LearnSkill(int chosen) const;

    /// Gives the hero and every pet this main target.
    void SetTeamTarget(int targetId) const;

    /// Runs `action` after `seconds` of game time, paused or not, unless the battle has been disposed by then.
    void Wait(float seconds, Action action) const;

    /// These four need a living master of the hero's team and, where they have a target, a living enemy.
    bool CreateBullet(int masterId, int targetId, int bulletType, const BulletAttr& bulletAttr);
    void CreateFollowBullet(int masterId, int targetId, int bulletType, const BulletAttr& bulletAttr, Skill_208& skill);
    bool CreateSkillBullet(int masterId, const Vector3& targetPos, int bulletType, float areaScale, Action onTrigger);
    void CreateLightningChain(Skill_202& skill, BattleUnit& target);

    /// Adds an orb, and spreads them all evenly.
    void CreateRotateLightning(Skill_207& skill);

    BattleEnemy& CreateEnemy(int enemyType, const LevelorderBean& levelWaveBean, const Vector3& pos, int moveIndex);
    void CreateDrop(const Vector3& position);

    /// A kind that is limited to one buff merges into the one that is there. A dead receiver does not take the buff.
    std::shared_ptr<BattleBuff> CreateBuff(Const effName, int fromId, BattleBuffEntity& receiver, float lifeTime,
                                           BuffArgs args);

    /// Shows an effect for `time` seconds. Nothing in the simulation depends on it.
    virtual void CreateEff(std::string_view /*name*/, const Vector3& /*position*/, float /*time*/,
                           const Vector3& /*scale*/)
    {
    }

    /// Shows an effect over a circle, briefly.
    void CreateBurst(std::string_view name, const Vector3& position, float radius);

    /// Raises the number of living enemies that loses the battle.
    virtual void IncEnemyCount(int value) { _maxEnemyCount += value; }

    void OnEnemyDeath(BattleEnemy& enemy);

protected:
    template <class T>
    using Made = std::shared_ptr<T>;

    // The factory. Each gives an entity that is initialised with these values.

    virtual Made<BattleGround> CreateGround(int id) = 0;
    virtual Made<BattleHero> CreateHero(int id, int heroType) = 0;
    virtual Made<BattlePet> CreatePet(int id, int petType, int index) = 0;
    virtual Made<BattleEnemy> CreateEnemy(int id, int type, const Vector3& pos, const LevelorderBean& waveConfig) = 0;
    virtual Made<BattleDrop> CreateDrop(int id, const Vector3& position) = 0;
    virtual Made<BattleBullet> CreateBullet(int id, int bulletType, const BulletAttr& bulletAttr,
                                            const Vector3& position, int targetId, float rotation) = 0;
    virtual Made<BattleFollowBullet> CreateFollowBullet(int id, int bulletType, const BulletAttr& bulletAttr,
                                                        const Vector3& position, int targetId, Skill_208& skill) = 0;
    virtual Made<BattleSkillBullet> CreateSkillBullet(int id, int type, const Vector3& startPos, const Vector3& endPos,
                                                      float areaScale, float rotation) = 0;
    virtual Made<BattleLightningChain> CreateLightningChain(int id, Skill_202& skill, BattleUnit& target) = 0;
    virtual Made<BattleRotateLightning> CreateRotateLightning(int id, Skill_207& skill, float angle) = 0;

    /// Of a class that has the kind's rules: see `WithBuffRules`.
    virtual Made<BattleBuff> CreateBuff(int id, Const effName, int fromId, BattleBuffEntity& receiver, float lifeTime,
                                        BuffArgs args) = 0;

    /// The corners of the enemies' path, clockwise from the top right. The list lasts as long as the field.
    [[nodiscard]] virtual const std::vector<Vector3>& GetEnemyMovePositions() const = 0;

    [[nodiscard]] virtual Vector3 WorldToScreenPoint(const Vector3& worldPosition) const { return worldPosition; }

    virtual void OnUpdate(float deltaTime);

    /// `pos` is the screen point at which the carrier died.
    virtual void ColItemReward(const Vector3& /*pos*/, const ItemList& items) { _rewards.ColItem(items); }
    virtual void ColPetReward(const Vector3& /*pos*/, const std::vector<int>& petTypes) { _rewards.ColPet(petTypes); }

    int _levelIndex = 0;
    std::vector<const LevelorderBean*> _levelWaveConfig;
    int _waveIndex = 0;
    int _enemyIndex = 0;  ///< The next enemy's place in its wave; 0 between waves.
    float _createEnemyTime = FIRST_SPAWN_SECONDS;
    int _maxEnemyCount = 0;
    std::vector<std::shared_ptr<BattleDrop>> _drops;  ///< Those that lie on the field, oldest first.

private:
    friend class BattleBuff;

    static constexpr float FIRST_SPAWN_SECONDS = 1;

    static constexpr size_t Slot(BattleTeam team) { return static_cast<size_t>(team); }
    static constexpr size_t Slot(Const aura) { return aura == Const::EFF_ATK_SPEED_AREA; }

    [[nodiscard]] int NextId() { return ++_entityId; }
    void Register(std::shared_ptr<BattleEntity> entity);

    void ProcessCreateEnemies(float deltaTime);
    void SpawnWaveEnemy(int type, const LevelorderBean& wave);
    void ProcessEntities(float deltaTime);
    void Sweep();
    [[nodiscard]] int GetSelectedHeroTarget() const;
    [[nodiscard]] BattleState Outcome() const;

    template <class T>
    [[nodiscard]] T* GetLiving(int id) const
    {
        T* entity = GetEntity<T>(id);
        return entity && entity->IsAlive() ? entity : nullptr;
    }

    float _time = 0;
    BattleState _state = BattleState::None;
    BattleState _lastState = BattleState::None;
    const LevelBean* _levelConfig = nullptr;
    BattleRewards _rewards;
    std::shared_ptr<void> _waitsToken;  ///< Watched by this battle's waits.

    int _entityId = 0;
    int _enemyId = 0;
    int _bossId = 0;
    std::optional<Vector3> _heroLastTargetPos;  ///< Where the team's last target fell.

    std::shared_ptr<BattleGround> _ground;
    std::shared_ptr<BattleHero> _hero;
    std::vector<std::shared_ptr<BattlePet>> _pets;
    std::vector<std::shared_ptr<BattleRotateLightning>> _rotateLightnings;

    // The plain pointers are to members of `_entities`, and leave their lists no later than it.
    std::vector<std::shared_ptr<BattleEntity>> _entities;
    std::unordered_map<int, BattleEntity*> _entitiesMap;
    std::array<std::vector<BattleUnit*>, 3> _entitiesTeamMap;
    std::array<std::vector<BattleUnit*>, 2> _auraHolders;
    std::vector<BattleEnemy*> _enemies;  ///< The living, in the order in which they came.
};
}

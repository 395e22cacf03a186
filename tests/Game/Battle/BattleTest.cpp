/*
 * Builds the small world in which battle tests run and offers short ways to start, step and
 * populate it. SetUp creates the field and loads the tables, Start replaces the running battle by
 * a new one, and Run steps it. Teach writes table rows for a skill before attaching it, so the
 * unit finds them. Enemies from Spawn are kept by the fixture, and references to them stay valid
 * after their death.
 */
#include "Game/Battle/BattleTest.h"

#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Gameconfig/level.pb.h"
#include "Support/Messages.h"

namespace Testing
{
using namespace Game;

void BattleTest::SetUp()
{
    EngineTest::SetUp();
    Field.emplace();

    // An attack of 100 turns per mille ratios into easy damage figures.
    const std::string fighter = " range: 15 bulletType: 1 hp: 100 atkCd: -1 basePhysicalAtk: 100 baseLightingAtk: 100 "
                                "basePoisonAtk: 100 baseIceAtk: 100 baseFireAtk: 100";
    std::vector<std::string> bullets;
    // Speeds are in thousandths, so these bullets fly 20 units a second. Tests time their hits by
    // it.
    for (const int type : {1, 2, 3, 6, 7, 12, 13, 14, 18, 19})
        bullets.push_back(fmt::format("type: {} moveSpeed: 20000", type));
    LoadTables({
        {"logic-Unit",
         {"type: 1" + fighter, "type: 2" + fighter, "type: 10101" + fighter, "type: 101 hp: 1000 atkCd: -1",
          "type: 102 hp: 1000 atkCd: -1 moveSpeed: 10000", "type: 201 hp: 1000 atkCd: -1"}},
        {"logic-Bullet", bullets},
        {"level-Level", {"level: 1 heroType: 1", "level: 2 heroType: 2 monsterMax: 3"}},
        {"level-Levelorder",
         {"index: 1 level: 1 waveInterval: 9000000", "index: 2 level: 1 enemyType: 101 enemyCount: 1"}},
        {"level-Leveldrops", {"level: 1", "level: 2"}},
        {"level-Levelfirstclearrewards", {"level: 1", "level: 2"}},
        {"player-Configplayer", {"enemyHurtSpeedDownRatio: 500 enemyHurtSpeedDownTime: 300"}},
        {"skill-Skillattr", {}},
    });
}

void BattleTest::TearDown()
{
    // The field goes first, while the engine it runs on is still up.
    Field.reset();
    EngineTest::TearDown();
}

void BattleTest::Start(const std::string& record, int level)
{
    // The record must be in place before the battle starts, since hero, pets and talents are taken
    // from it.
    SaveManager::Instance().Role().Sync(Parse<pb::Role>(record));
    Field->Dispose();
    Field->Start(level);
}

BattleState BattleTest::Run(float seconds, float frame)
{
    BattleState state = BattleState::None;
    // Rounding keeps a quotient such as 0.9 / 0.05 from losing a frame. A decided battle ends the
    // run early, because one more step would replace the result by None.
    for (int i = RoundToInt(seconds / frame); i > 0 && state != BattleState::Victory && state != BattleState::Defeat;
         --i)
        state = StepBattle(*App, *Field, frame);
    return state;
}

BattleEnemy& BattleTest::Spawn(Vector3 position, int type)
{
    // The default wave row carries no modifiers, so the enemy keeps its table values. A growing
    // vector moves the pointers and not the enemies.
    return *_spawned.emplace_back(Hold(Field->CreateEnemy(type, LevelorderBean::default_instance(), position, 0)));
}

std::shared_ptr<BattleBuff> BattleTest::Give(BattleBuffEntity& receiver, Const kind, BuffArgs args, float life)
{
    return Field->CreateBuff(kind, Hero().ID(), receiver, life, std::move(args));
}

BattleSkill& BattleTest::Teach(BattleUnit& unit, int group, const std::map<int, std::string>& upgrades,
                               const std::string& kind)
{
    std::string skill = fmt::format("type: {} {}", group * 10, kind);
    std::vector<std::string> rows;
    for (const auto& [type, args] : upgrades)
    {
        // The limit of 2 leaves room for two more upgrades on top of the bound one.
        rows.push_back(fmt::format("type: {} parent: {} maxCount: 2 arg: [{}] printArg: 5", type, group, args));
        skill += fmt::format(" bindAttr: {} bindCount: 1", type);
    }
    LoadTables({{"skill-Masterskill", {skill}}, {"skill-Skillattr", rows}});
    unit.AttachSkill(group * 10);
    return *unit.GetSkill(group);
}
}

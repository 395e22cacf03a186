/*
 * Plays staged battles in the running game and checks what appears on screen. Begin prepares a
 * role, boots and enters stage 2; Restart enters the stage again, which is how leftovers of one
 * battle are looked for in the next. Views load some time after their units, so helpers wait for
 * them before the scene is read. The checks compare the names of the children under the ground and
 * the HUD with what the battle logic holds.
 */
#include "Frameworks/Velkor/ABSystem/ABManager.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Battle/Client/BattleClientField.h"
#include "Game/Battle/Client/Views/BattleClientUnitView.h"
#include "Game/Battle/Logic/BattleDrop.h"
#include "Game/Battle/Logic/BattleGround.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"
#include "Game/Battle/Logic/Units/BattlePet.h"
#include "Game/Data/DataManager.h"
#include "Game/Events/PlayerOpSkillEvent.h"
#include "Game/UI/Battle/BattleChooseSkillUI.h"
#include "Game/UI/Battle/BattleEnemyTipsUI.h"
#include "Game/UI/Battle/BattlePauseUI.h"
#include "Game/UI/Battle/BattleUI.h"
#include "Game/UI/BookUI.h"
#include "Game/UI/GuideUI.h"
#include "Support/BattleBot.h"
#include "Support/BattleStaging.h"
#include "Support/Journey.h"

#include "Gameconfig/view.pb.h"

namespace Testing
{
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;
using enum Gameconfig::Const;

namespace
{
constexpr int CRAB = 101;
constexpr int PUFFER = 103;  ///< Explodes when it dies.
constexpr int STURDY = 10'000;
constexpr float LOADING = 0.3f;
constexpr Vector3 DROP_PLACE{10, -15, 0};

/// A battle on the second stage, whose hero does not shoot.
class BattleOnScreen : public Journey
{
protected:
    // The Tutorial list holds the guides already finished. A test that wants a guide to open
    // passes a list that lacks it.
    void Begin(const std::string& role = "CurrentStage: 5 Tutorial: [1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15]")
    {
        Prepare(role);
        Boot();
        Restart();
    }

    void Restart()
    {
        EnterBattle(2);
        // Set for every battle anew, since the hero belongs to the field that was just entered.
        Field().GetHero().ChangeAttr(ATTR_ATK_CD, -1);
        Wait(LOADING);
    }

    BattleEnemy& Summon(int type, float lap = 0.6f, int extraHp = STURDY)
    {
        // The extra health lets an enemy outlive small blows; a test that needs an ordinary one
        // passes 0.
        BattleEnemy& enemy = Spawn(Field(), type, lap, extraHp);
        Await([&] { return enemy.GetView() != nullptr; }, "the enemy's view");
        return enemy;
    }

    static void Hit(BattleEnemy& enemy, int damage)
    {
        enemy.Hurt(Field().GetHero(), HurtType::Fire, HurtFrom::Real, damage);
    }

    [[nodiscard]] static Transform& World() { return Field().GetGround().GetView()->GetTransform(); }

    static std::vector<std::string> Children(const Transform& parent)
    {
        std::vector<std::string> names;
        std::ranges::transform(parent.Children(), std::back_inserter(names), &Transform::Name);
        return names;
    }

    bool Runs()
    {
        // Detects a pause by whether the field's own time moves while real frames go by.
        const float before = Field().GetTime();
        Wait(LOADING);
        return Field().GetTime() > before;
    }
};
}

TEST_F(BattleOnScreen, EveryUnitBulletEffectAndVisibleBuffHasAView)
{
    Begin();
    const DataManager& data = DataManager::Instance();
    std::vector<BattleViewInfo> views;
    for (const auto& [first, last] : {std::pair(1, 2), {101, 112}, {201, 204}})
        for (int type = first; type <= last; ++type)
            views.push_back(BattleViewInfo::GetInfo(data.GetUnitViewConfig(type)));
    // Kind 101 checks view 10111 for the battle and 10101 for the pet's picture in the UI.
    for (int kind = 101; kind <= 108; ++kind)
    {
        views.push_back(BattleViewInfo::GetInfo(data.GetUnitViewConfig(kind * 100 + 11)));
        views.push_back(BattleViewInfo::GetPetUIInfo(data.GetUnitViewConfig(kind * 100 + 1)));
    }
    for (const int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19})
        views.push_back(BattleViewInfo::GetInfo(data.GetBulletViewConfig(type)));
    for (const char* name : {"Fog", "Thunder", "Booom", "Smoke", "Coco", "IceFog", "Tentacle", "Heal", "FollowBoom",
                             "LightWave", "EleBoom", "PoisonDotArea", "Dispel", "Boom", "Kill"})
        views.push_back(BattleViewInfo::GetEffInfo(name).value());
    for (const BattleViewInfo& view : views)
        EXPECT_TRUE(ABManager::Instance().Contains(view.AssetBundleName)) << view.AssetBundleName;

    std::vector<int> unseen;
    // Walks the buff constants by number. The list below has to be exact, so a new buff without a
    // mark fails here until it is given one or added.
    for (int kind = EFF_BAIT; kind <= EFF_FIRE_AREA; ++kind)
        if (!BattleViewInfo::GetBuffInfo(static_cast<Game::Const>(kind)))
            unseen.push_back(kind);
    EXPECT_THAT(unseen, ElementsAre(EFF_POISON_DOT_AREA, EFF_DMG_INCREASE_TO_HIGH_HP, EFF_FLY));
    EXPECT_FALSE(BattleViewInfo::GetEffInfo("Rain"));
}

TEST_F(BattleOnScreen, NothingOfOneBattleShowsInTheNext)
{
    Begin();
    BattleEnemy& corpse = Summon(CRAB);
    BattleEnemy& wounded = Summon(CRAB);
    Field().CreateEff("Fog", {}, PERMANENT, Vector3(1));
    Hit(wounded, 5);
    Wait(LOADING);
    // The damage is twice the extra health, and just two steps follow, so the dead crab's view is
    // still in the scene beside the wounded one.
    Hit(corpse, 2 * STURDY);
    Step(2);
    ASSERT_THAT(Children(World()), IsSupersetOf({"Crab", "Crab", "Fog"}));
    ASSERT_THAT(Children(BattleClientField::Hud()), IsSupersetOf({"HP", "Damagenum"}));

    // All of these are still on their way. The next battle's entities have the same ids.
    Field().CreateEff("Boom", {}, PERMANENT, Vector3(1));
    // The effect, number, drop and enemy are requested right before the restart. If one arrived
    // late and were matched by its id alone, it would attach itself to the new battle.
    dynamic_cast<BattleClientField&>(Field()).CreateNum({}, 1, 99, 0, 5, 0.1f);
    Field().CreateDrop(DROP_PLACE);
    Spawn(Field(), PUFFER, 0.1f);
    Restart();

    EXPECT_THAT(Children(World()), ElementsAre("Island"));
    EXPECT_THAT(Children(BattleClientField::Hud()), IsEmpty());
    // The wounded crab was hit shortly before; new crabs must not show up in a leftover hit
    // colour.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Summon(CRAB).GetView()->GetTransform().Get<SkeletonAnimation>().Tint, Color::WHITE);
}

TEST_F(BattleOnScreen, DamageDoneBeforeTheFirstFrameCountsInTheFirstFigure)
{
    Begin();
    auto& field = dynamic_cast<BattleClientField&>(Field());
    // Puts the damage between two battles: it is recorded before Start, and the first frame
    // afterwards still has to show it.
    field.Dispose();
    field.RecordDmg(50);
    field.Start(2);
    Step();
    EXPECT_EQ(TextOf<BattleUI>("bottom/dps/num"), "50");
}

TEST_F(BattleOnScreen, NumbersComeOneByOneAndNoneIsLeftForTheNextEnemy)
{
    Begin();
    const auto numbers = [] { return Texts(BattleClientField::Hud()); };
    BattleEnemy& crab = Summon(CRAB, 0.6f, 0);
    Hit(crab, 1);
    Wait(1);
    ASSERT_THAT(numbers(), IsEmpty());

    // Three blows land in one frame, but their numbers are spread out: "2" is up after 0.1 s, "3"
    // has joined it by 0.3 s, and "4" follows.
    for (const int damage : {2, 3, 4})
        Hit(crab, damage);
    Wait(0.1f);
    EXPECT_THAT(numbers(), ElementsAre("2"));
    Wait(0.2f);
    EXPECT_THAT(numbers(), ElementsAre("2", "3"));
    Hit(crab, 500);
    Wait(0.3f);
    EXPECT_THAT(numbers(), IsSupersetOf({"4", "500"}));

    // This one is disposed within the blow, before its last number is queued.
    Hit(Summon(PUFFER, 0.4f, 0), 600);
    Wait(1.2f);
    // A number still queued for the earlier enemies would come up on one of these crabs.
    for (int i = 0; i < 2; ++i)
        Summon(CRAB);
    Wait(0.4f);
    EXPECT_THAT(numbers(), IsEmpty());
}

TEST_F(BattleOnScreen, TheHeroStepsTowardsATappedEnemyAndStartsTheNextBattleInTheMiddle)
{
    Begin("CurrentStage: 5 Tutorial: [1, 2] " + Formation({10101, 10201}));
    // Reads the view rather than the logic, since the restart below has to bring the picture
    // itself back to the middle.
    const auto body = [&] { return Field().GetHero().GetView()->GetTransform().Position(); };
    Summon(CRAB, 0.35f);
    const BattleEnemy& left = Summon(CRAB, 0.85f);
    TapWorld({-15, 0, 0});
    Wait(1.2f);

    EXPECT_EQ(Field().GetHero().GetAttackTarget(), left.ID());
    EXPECT_LT(body().x, -3);
    for (const auto& pet : Field().GetPets())
    {
        EXPECT_EQ(pet->GetAttackTarget(), left.ID());
        EXPECT_NE(pet->Position(), Vector3(0));
        EXPECT_EQ(pet->GetWeaponPosition().z, 0);
    }

    Restart();
    EXPECT_EQ(body(), Vector3(0));
}

TEST_F(BattleOnScreen, BuffsOfAKindShareOneMarkEvenWhenTheKindReturnsBeforeTheSweep)
{
    Begin();
    BattleEnemy& crab = Summon(CRAB);
    const Transform& head = dynamic_cast<BattleClientUnitView&>(*crab.GetView()).GetHeadTransform();
    const auto stun = [&](float seconds) { Field().CreateBuff(EFF_STUN, 0, crab, seconds, {}); };
    // The short stun ends within the second that follows while the long one goes on, so one mark
    // has to remain, not two and not none.
    stun(0.5f);
    stun(5);
    Wait(1);
    EXPECT_THAT(Children(head), ElementsAre("EffStun"));

    // The old stun is detached and a new one attached before the next frame can clear the mark.
    // The mark has to stay for the new stun and go once its 0.5 s are over.
    crab.DetachBuff(EFF_STUN);
    stun(0.5f);
    Step();
    EXPECT_THAT(Children(head), ElementsAre("EffStun"));
    Wait(0.6f);
    EXPECT_THAT(Children(head), IsEmpty());
}

TEST_F(BattleOnScreen, ItStandsStillUntilTheLastOfGuidePauseAndBookHasGone)
{
    Begin("CurrentStage: 5 Tutorial: [1, 3, 4]");
    Field().CreateDrop(DROP_PLACE);
    WaitFor<GuideUI>();
    // Setting and lifting the pause by hand must not release the hold of the guide, which is open
    // because guide 2 is missing from the list.
    Field().SetPause(true);
    Field().SetPause(false);
    EXPECT_FALSE(Runs());

    OpenUI<BookUI>();
    OpenUI<BattlePauseUI>();
    CloseUI<GuideUI>();
    WaitForClosed<GuideUI>();
    EXPECT_FALSE(Runs());

    // From here the book alone holds the battle. Afterwards the pause window opens again and the
    // book closes, so each of the three is in turn the last one holding it.
    CloseUI<BattlePauseUI>();
    WaitForClosed<BattlePauseUI>();
    TapWorld(DROP_PLACE);
    EXPECT_THAT(Field().GetDrops(), SizeIs(1)) << "The tap went through the book";

    OpenUI<BattlePauseUI>();
    WaitFor<BookUI>().Close();
    WaitForClosed<BookUI>();
    EXPECT_FALSE(Runs());

    CloseUI<BattlePauseUI>();
    WaitForClosed<BattlePauseUI>();
    EXPECT_TRUE(Runs());
}

TEST_F(BattleOnScreen, AGuideToTheHudEndsWithItsBattle)
{
    Begin("CurrentStage: 5 Tutorial: [1, 2, 3, 4, 10]");
    EventManager::Instance().Trigger(PlayerOpSkillEvent(3));
    WaitFor<GuideUI>();
    // The guide points at the HUD, so it has to be gone as soon as the field is disposed, without
    // waiting for a closing animation.
    Field().Dispose();
    EXPECT_FALSE(IsOpen<GuideUI>());
}

TEST_F(BattleOnScreen, TheEliteWaveIsAnnouncedOnceASecondAhead)
{
    Begin();
    // Besides testing for the warning, it strikes the foremost enemy whenever it is polled, which
    // clears the ordinary waves until the elite is announced.
    const auto sweepUntilWarned = [] {
        if (!Field().GetEnemies().empty())
            Hit(*Field().GetEnemies().front(), STURDY);
        return IsOpen<BattleEnemyTipsUI>();
    };
    Await(sweepUntilWarned, "the warning", 120);
    Wait(0.9f);
    EXPECT_THAT(Field().GetEnemies(), IsEmpty());
    // Nothing may appear in the first 0.9 s and the elite has to come within 0.2 s more, which
    // puts it about one second after the warning.
    Await([] { return !Field().GetEnemies().empty(); }, "the elite", 0.2f);
    EXPECT_GT(Field().GetEnemies().front()->AttrScale(), 1);
    EXPECT_TRUE(Shows<BattleEnemyTipsUI>("normal"));
    WaitForClosed<BattleEnemyTipsUI>(0.3f);
}

TEST_F(BattleOnScreen, ADropWithNothingToOfferGrantsNothingAndTheBattleGoesOn)
{
    Begin("CurrentStage: 5 Tutorial: [1, 2, 3, 4, 10] " + Formation({10101}));
    BattleHero& hero = Field().GetHero();
    // Takes the first skill on offer until none is left, so the drop created below has nothing to
    // give.
    for (std::vector<int> choices; !(choices = AllChoices(hero)).empty();)
        hero.AttachSkill(choices.front());
    Field().CreateDrop(DROP_PLACE);
    const int petRatio = Field().GetPets().front()->Attr(ATTR_ALL_ATK_RATIO);

    // The tap is 2.1 off on both axes, about 2.97 from the drop's centre, and still has to pick it
    // up.
    TapWorld(DROP_PLACE + Vector3(2.1f, -2.1f, 0));
    WaitForClosed<BattleChooseSkillUI>();

    EXPECT_THAT(Field().GetDrops(), IsEmpty());
    EXPECT_EQ(Field().GetPets().front()->Attr(ATTR_ALL_ATK_RATIO), petRatio);
    EXPECT_TRUE(Runs());
}
}

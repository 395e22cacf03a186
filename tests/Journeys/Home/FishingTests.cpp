/*
 * Plays fishing from the cast to the catch, including restarts, refused and lost requests, and the
 * fish that swim in the pond. The fixture stores a veteran with two baits, and each test may add
 * to that record with Prepare before it boots and goes to the cove. Progress is read from the
 * hero's animation: "idle_up" before a cast, "idle_down" while waiting, "tip" at a bite. Waiting
 * for a bite follows the server's clock, so PassTime brings it on without playing the minutes
 * through.
 */
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Fish/FishItem.h"
#include "Game/Save/SaveManager.h"
#include "Game/State/StateHome.h"
#include "Game/UI/BookUI.h"
#include "Game/UI/FishBagUI.h"
#include "Game/UI/Guides.h"
#include "Game/UI/LevelSelectedUI.h"
#include "Game/UI/PetInfoUI2.h"
#include "Game/UI/PetUI.h"
#include "Game/UI/RewardsUI.h"
#include "Game/UI/TalkPopUI.h"
#include "Game/UI/TipsUI.h"
#include "Support/Angling.h"

namespace Testing
{
namespace
{
using Fish::FishItem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Fishing : public Angling<Journey>
{
protected:
    // Runs before each test's own Prepare, which can replace a count by naming the same item:
    // Count 0 for 30001 takes these two baits away again.
    Fishing() { PrepareVeteran("Items { ItemType: 30001 Count: 2 }"); }

    /// Boots into the cove, where a sardine is on the hook of a cast that was made long ago.
    void BootToABite(int bait = 30001)
    {
        Prepare(fmt::format("Fishing {{ FishingEvent {{ BaitType: {} FishType: 40001 }} }}", bait));
        Boot();
        GoFishing();
        AwaitHero("tip", 4);
    }

    /// A fish outside the field's care, on a straight path.
    static std::shared_ptr<FishItem> Release(Transform& pond, const Vector3& to, float ratio = 0)
    {
        auto fish = SimplePool<FishItem>::Instance().Create();
        // The inner points lie at one and two thirds of the line, so the fish moves evenly along
        // it: with `to` at (-5, 0, 0), a ratio of 0.9 puts it at (-4.5, 0, 0).
        fish->Init(pond, Vector3(0), to / 3.0f, to * 2.0f / 3.0f, to, 30, ratio);
        return fish;
    }

    // Changes the state directly instead of tapping a tab, so the cove is left while a request is
    // still on its way.
    static void LeaveAtOnce() { FSMManager::Instance().ChangeTo<StateHome>({"Level"}); }
};

TEST_F(Fishing, OneFishGetsAwayAndTheNextIsLandedAfterARestartAndFeedsAPet)
{
    Prepare("Items { ItemType: 30003 Count: 3 }");
    Launch([&] {
        Boot();
        GoFishing();
        EXPECT_EQ(HeroState(), "idle_up");
        Cast();
        AwaitHero("idle_down");
        // Noted while the line is out, because the fish that gets away must still appear in the
        // book below.
        const int missed = Role().GetFishElem()->fishtype();
        TapWater();
        // A tap while waiting opens neither the bait choice nor the reeling.
        EXPECT_FALSE(IsOpen<HeroFishBaitUI>() || IsOpen<FishOperationUI>());

        AwaitHero("tip");
        ASSERT_EQ(InCove(HOOK).ChildCount(), 1);
        // The fish hangs from the hook itself, not from where it swam.
        EXPECT_LT(glm::distance(InCove(HOOK).ChildAt(0).Position(), InCove(HOOK).Position()), 0.001f);
        ReelIn(false);
        AwaitHero("up", 1);
        Wait(2.5f);
        EXPECT_FALSE(IsOpen<RewardsUI>());
        EXPECT_THAT(Role().GetFishes(), IsEmpty());
        // A lost fish counts as seen although the bag stays empty.
        EXPECT_THAT(ServerRole().profile().fishillustrations(), ElementsAre(missed));

        // The lure takes a minute and a half at least.
        TapWater();
        // The second bait in the list, 30003; the first cast used 30001.
        PickBait(1);
        ConfirmBait();
        AwaitHero("idle_down");
        // Leaving the cove and coming back must neither end the cast nor start it anew.
        GoToTab("Level");
        GoFishing();
        EXPECT_EQ(HeroState(), "idle_down");
        Wait(20);
        EXPECT_EQ(HeroState(), "idle_down");
    });
    // Two minutes exceed the longest lure of 119 seconds, and they pass while the game is not
    // running.
    PassTime(std::chrono::minutes(2));

    // The pet whose next level costs just this fish. The table lists three materials for each rarity.
    const int fish = ServerRole().fishing().fishingevent().fishtype();
    ASSERT_NE(fish, 0);
    // The division drops its remainder before the multiplication. Fish 40005 has offset 4: 4 / 3
    // is 1, which gives level 6, and 4 % 3 is 1, which picks pet 10101.
    const int level = 1 + (fish - 40001) / 3 * 5;
    Prepare(
        fmt::format("Pets {{ Id: 1 Type: {} Level: {} }}", std::array{10201, 10101, 10301}[(fish - 40001) % 3], level));

    Launch([&] {
        Boot();
        GoFishing();
        EXPECT_EQ(HeroState(), "idle_down");
        AwaitHero("tip");
        ReelIn(true);
        AwaitHero("up2", 1);
        Wait(1.5f);
        // The dialog must not cut the landing animation short; the next line finds it once it has
        // opened.
        EXPECT_FALSE(IsOpen<RewardsUI>());
        EXPECT_EQ(TextOf<RewardsUI>("dialog/top1/title"), "Nice catch!");
        Tap<RewardsUI>("dialog/btn/Buttonbig");
        WaitForClosed<RewardsUI>();

        TapInCove("FishBucket");
        EXPECT_THAT(Texts<FishBagUI>("dialog/list"), ElementsAre("1"));
        Tap<FishBagUI>("dialog/top/tabs/bait");
        // One of the two 30001 baits and two of the three 30003 are left after a cast with each.
        EXPECT_THAT(Texts<FishBagUI>("dialog/list"), ElementsAre("1", "2"));
        Tap<FishBagUI>("dialog/top/btn_close");
        TapInCove("FishBucket");
        // The bag opens on the fish again, although it was closed on the bait tab.
        EXPECT_THAT(Texts<FishBagUI>("dialog/list"), ElementsAre("1"));
        Tap<FishBagUI>("dialog/top/btn_close");

        GoToTab("Level");
        Tap<LevelSelectedUI>("book");
        Tap<BookUI>("dialog/top/tabs/fishing");
        // The entry is found by the fish's name, since which fish was caught is not fixed. Tapping
        // it claims its book reward.
        Tap(*Labelled(At<BookUI>(), Localize(fmt::format("ITEM_NAME_{}", fish)))->Parent());
        Tap<RewardsUI>("dialog/btn/Buttonbig");
        Tap<BookUI>("dialog/top/btn_close");

        GoToTab("Pet");
        Tap<PetUI>("bot/com/List/Viewport/Content/#0");
        Tap<PetInfoUI2>("dialog/bot/btn/Buttonbig");
        // The level was chosen to cost one fish, so the upgrade empties the bag.
        EXPECT_THAT(Role().GetFishes(), IsEmpty());
    });
    // Read from the server's record after the game has ended, so it shows what was stored and not
    // just what was on the screen.
    EXPECT_EQ(ServerRole().pets(0).level(), level + 1);
    EXPECT_THAT(ServerRole().profile().fishillustrationreward(), ElementsAre(fish));
}

TEST_F(Fishing, TheFishSetsOutByTheServersClock)
{
    Prepare("Items { ItemType: 30001 Count: 0 } Items { ItemType: 30003 Count: 1 }");
    Boot();
    GoFishing();
    Cast();

    // The lure takes 92 to 119 seconds, and a fish's whole path about 19.
    Step(550, 0.1f);
    EXPECT_EQ(HeroState(), "idle_down");
    PassTime(std::chrono::minutes(2));
    // Four seconds are too few for a whole swim of 19, so the fish must take its place on the path
    // from the server's time and not start from the beginning.
    AwaitHero("tip", 4);
}

TEST_F(Fishing, APlayerWithoutBaitIsSentToTheStages)
{
    Prepare("Items { ItemType: 30001 Count: 0 }");
    Boot();
    GoFishing();
    TapWater();
    EXPECT_TRUE(Shows<HeroFishBaitUI>("dialog/empty"));
    EXPECT_FALSE(Shows<HeroFishBaitUI>("dialog/list"));
    EXPECT_EQ(TextOf<HeroFishBaitUI>("dialog/btn/Buttonbig"), "To battle");
    ConfirmBait();
    WaitFor<LevelSelectedUI>();
    // The cove itself must be hidden too, not just its screens closed.
    EXPECT_FALSE(IsOpen<HeroFishBaitUI>() || IsOpen<FishMainUI>() || InCove(HERO).Owner().IsActiveInHierarchy());
}

TEST_F(Fishing, NothingIsCastUntilABaitIsChosen)
{
    Prepare("Items { ItemType: 30001 Count: 0 }");
    PrepareMail("ItemList { ItemType: 30003 Count: 1 }");
    Boot();
    GoFishing();
    TapWater();
    WaitFor<HeroFishBaitUI>();

    // Bait arrives behind the screen's back, while its button still takes taps.
    Role().RewardMail(1, {});
    WaitFor<RewardsUI>().Close();
    ConfirmBait();
    // Neither tap may cast, as no bait is picked, and the dialog must stay open for the pick that
    // follows.
    ConfirmBait();
    PickBait(0);
    EXPECT_EQ(TextOf<HeroFishBaitUI>("dialog/btn/text1"), "A fish bites within 2 min");

    // Lets the debounce run out, so that the next tap is not swallowed.
    Wait(UIHelper::DEBOUNCE);
    TapScreen({20, 400});
    WaitForClosed<HeroFishBaitUI>();
    TapWater();
    // The choice was dropped with the closed dialog: opened again, it shows no waiting time.
    EXPECT_FALSE(Shows<HeroFishBaitUI>("dialog/btn/text1"));
    EXPECT_THAT(Server().Received("START_FISHING"), IsEmpty());

    // Minutes are rounded up: 3599 seconds are 59.98 minutes and read as 60. From 3600 on hours
    // are shown, so 5400 reads 1.5.
    for (const auto& [seconds, text] : {std::pair(60, "1 min"), {3599, "60 min"}, {3600, "1 h"}, {5400, "1.5 h"}})
        EXPECT_EQ(HeroFishBaitUI::FormatWait(seconds), text);
}

TEST_F(Fishing, TapsPassThroughCaptionsSpeechAndToasts)
{
    Boot();
    GoFishing();
    // Taps the middle of the cover and tells whether the water beneath got the tap. The bait
    // dialog is closed again, so that one probe cannot answer for the next.
    const auto reachesTheWater = [&](const Component& cover) {
        TapScreen(Finger::MiddleOf(cover));
        const bool reached = IsOpen<HeroFishBaitUI>();
        CloseUI<HeroFishBaitUI>();
        return reached;
    };
    EXPECT_TRUE(reachesTheWater(At<FishMainUI>("page/title")));
    EXPECT_TRUE(reachesTheWater(At<FishMainUI>("page/hint")));
    WaitFor<TalkPopUI>(20);
    EXPECT_TRUE(reachesTheWater(At<TalkPopUI>("main/content")));

    // The locked box raises the toast that serves as the last cover below.
    TapInCove("FishBait");
    EXPECT_EQ(Toast(), "Clear stage 5 to unlock this.");
    EXPECT_EQ(InCove("FishBait").Get<Skeleton>().CurrentClip(), "Idle2");
    EXPECT_TRUE(reachesTheWater(At<TipsUI>("content")));
}

TEST_F(Fishing, NoTapCountsWhileAGuideIsOpen)
{
    Boot();
    GoFishing();
    StartGuide(Guide::MERGE);
    WaitFor<GuideUI>();
    TapWater();
    EXPECT_FALSE(IsOpen<HeroFishBaitUI>());
    WaitForClosed<GuideUI>();
    // The same tap now works, so it was the guide that held the first one back.
    TapWater();
    EXPECT_TRUE(IsOpen<HeroFishBaitUI>());
}

TEST_F(Fishing, ASchoolIsThereAtOnceAndOthersFollowFromBeyondTheScreen)
{
    Boot();
    GoFishing();
    Wait(0.5f);
    const Transform& pond = InCove("Fishes");
    const int first = pond.ChildCount();
    EXPECT_TRUE(first >= 1 && first <= 7) << first;
    Wait(4);
    EXPECT_EQ(pond.ChildCount(), first);

    // A fish that has arrived is used again, so it may take several schools to outnumber the first.
    Await([&] { return pond.ChildCount() > first; }, "more fish", 60);
    // New fish are appended, so the child at index `first` is the one that has just been added. It
    // must start outside the screen's width.
    const float x = ScreenPointOf(pond.ChildAt(first).Position()).x;
    EXPECT_TRUE(x < 0 || x > Host.ScreenSize.x) << x;

    GoToTab("Level");
    // The fish stay in the pond as hidden children, ready to be used again.
    EXPECT_TRUE(std::ranges::none_of(pond.Children(), &Transform::IsActive));
}

TEST_F(Fishing, TheBaitBoxOpensOnStageSix)
{
    // Stage 6 is the first at which stage 5 counts as cleared.
    Prepare("CurrentStage: 6");
    Boot();
    GoFishing();
    TapInCove("FishBait");
    EXPECT_FALSE(IsOpen<TipsUI>() || IsOpen<HeroFishBaitUI>());
    EXPECT_EQ(InCove("FishBait").Get<Skeleton>().CurrentClip(), "Idle");
}

TEST_F(Fishing, ARefusedCastLeavesTheHeroIdleForAnotherCast)
{
    Boot();
    GoFishing();
    Server().Refuse("START_FISHING");
    Cast();
    EXPECT_EQ(Toast(), Localize("TIPS_NETWORK_ERROR"));
    EXPECT_EQ(HeroState(), "idle_up");
    EXPECT_FALSE(Role().GetFishElem());

    // The refusal covers one request, so this cast goes through and shows that the failed one left
    // nothing in its way.
    Cast();
    AwaitHero("idle_down");
}

TEST_F(Fishing, ARefusedCollectionAllowsAnotherTryEvenWithAnUnknownBait)
{
    // No item has the type 39999, so collecting must not depend on finding the bait in the tables.
    BootToABite(39999);
    Server().Refuse("COLLECT_FISH");
    ReelIn(false);
    EXPECT_EQ(Toast(), Localize("TIPS_NETWORK_ERROR"));
    // The hero keeps the fish on the hook after the refusal, which is what makes the second try
    // possible.
    EXPECT_EQ(HeroState(), "tip");
    ReelIn(true);
    EXPECT_THAT(Role().GetFishes(), SizeIs(1));
}

TEST_F(Fishing, AnswersThatArriveAfterLeavingDoNotSpoilTheNextVisit)
{
    BootToABite();
    Server().DropRequest("COLLECT_FISH");
    ReelIn(true);
    LeaveAtOnce();
    // The late answer still brings its reward, now over the home screen.
    Tap<RewardsUI>("dialog/btn/Buttonbig");
    GoFishing();
    EXPECT_EQ(HeroState(), "idle_up");

    Server().DropRequest("START_FISHING");
    Cast();
    LeaveAtOnce();
    // The earlier catch left an element behind, so a bait type other than zero, not its mere
    // presence, tells that the new cast was answered.
    Await([] { return Role().GetFishElem()->baittype() != 0; }, "the cast");
    GoFishing();
    EXPECT_EQ(HeroState(), "idle_down");
}

TEST_F(Fishing, TheArcCountsAsDrawnAlsoAcrossTheTop)
{
    Boot();
    // The arc reaches from the ring's angle back by 144 degrees. At 200 it ends at 56, so 57 hits
    // and 55 misses. At 20 it passes zero and ends at -124, which is 236, so 350 and 237 hit and
    // 235 misses.
    const struct
    {
        float ring, pointer;
        bool caught;
    } cases[] = {{200, 199, true}, {200, 57, true}, {200, 55, false}, {200, 201, false},
                 {20, 10, true},   {20, 350, true}, {20, 237, true},  {20, 235, false}};
    for (const auto& c : cases)
    {
        // A sardine's arc is 144 degrees. The ring turns at 30 degrees a second, and the pointer at 110.
        std::optional<bool> caught;
        OpenUI<FishOperationUI>({40001}).SetCallback([&](bool result) { caught = result; });
        Transform& ring = At<FishOperationUI>("Board/Round");
        Transform& pointer = At<FishOperationUI>("Board/Pointer");
        const float start = ring.LocalRotation();
        Step(60);
        EXPECT_NEAR(WrapDegrees(ring.LocalRotation() - start), 30, 1);
        // The pointer turns against the ring: 110 degrees back from zero is 250. The wider
        // tolerance allows for its greater speed.
        EXPECT_NEAR(pointer.LocalRotation(), 250, 4);
        EXPECT_FLOAT_EQ(ring.Get<Image>().FillAmount, 0.4f);

        // Stopped first, or both would turn on from the angles set here before the tap is judged.
        GetUI<FishOperationUI>()->GetView<FishOperationUI::View>()->Stop();
        ring.SetLocalRotation(c.ring);
        pointer.SetLocalRotation(c.pointer);
        Tap<FishOperationUI>("btn");
        // An empty optional equals neither true nor false, so a callback that was not called fails
        // here too.
        EXPECT_EQ(caught, c.caught) << c.pointer << " in a ring at " << c.ring;
        EXPECT_FALSE(IsOpen<FishOperationUI>());
    }
}

TEST_F(Fishing, AFishWaitsForItsLookAndNeverPointsStraightUpOrDown)
{
    Boot();
    // Headings count from straight up, turning left, and keep 30 degrees away from the vertical.
    // Straight up would be 0 and becomes 30; almost straight down, a little to the right, would be
    // 181 and becomes 210. Fish that swim to the right are mirrored.
    const struct
    {
        Vector3 to;
        float heading;
        bool mirrored;
    } cases[] = {{{-5, 0, 0}, 90, false}, {{5, 0, 0}, 270, true}, {{0, 5, 0}, 30, false}, {{0.1f, -5, 0}, 210, true}};
    for (const auto& c : cases)
    {
        Transform& pond = SceneObject::Create("Pond").GetTransform();
        const auto fish = Release(pond, c.to, 0.9f);
        // No frame passes between these updates, so the look has not arrived. A fish that moved
        // without it would have left the 0.9 checked below.
        for (int i = 0; i < 300; ++i)
            fish->OnUpdate();
        Await([&] { return pond.ChildCount() == 1; }, "the look");
        fish->OnUpdate();

        const Transform& view = pond.ChildAt(0);
        EXPECT_NEAR(glm::distance(view.Position(), c.to * 0.9f), 0, 0.001f);
        EXPECT_NEAR(view.LocalRotation(), c.heading, 0.1f);
        EXPECT_EQ(view.LocalScale().x < 0, c.mirrored);
    }
}

TEST_F(Fishing, FishThatAFullPoolRefusesLeaveNothingBehind)
{
    Boot();
    Transform& pond = SceneObject::Create("Pond").GetTransform();
    const auto releaseAndDispose = [&](float seconds) {
        std::vector<std::shared_ptr<FishItem>> school;
        // Six more than the 64 that the pool keeps.
        for (int i = 0; i < 70; ++i)
            school.push_back(Release(pond, {5, 0, 0}));
        Wait(seconds);
        // Moving the school out drops the test's own references when the loop ends, before the
        // wait in which late looks may still arrive.
        for (const auto& fish : std::exchange(school, {}))
            fish->Dispose();
        Wait(0.5f);
    };

    // Before their looks arrive, and then after.
    releaseAndDispose(0);
    EXPECT_EQ(pond.ChildCount(), 0);
    releaseAndDispose(0.5f);
    // The pool keeps 64 hidden looks, and those of the other six fish are gone.
    EXPECT_EQ(pond.ChildCount(), 64);
    EXPECT_TRUE(std::ranges::none_of(pond.Children(), &Transform::IsActive));
}
}
}

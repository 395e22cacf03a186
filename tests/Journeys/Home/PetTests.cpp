/*
 * Plays the pet screen through formation, level-ups and merging, with its guides, refusals and
 * logins in mid-action. A test writes the player's role as protobuf text from small string
 * helpers, boots, and taps through the list, the details dialog and the merge panel, comparing the
 * screen with the client's and the server's role. Pets are picked by their place in the list shown
 * at that moment, while their ids follow the order in which they were written. The list has an
 * order of its own and the merge panel leaves some pets out, so the two numbers need not agree.
 */
#include "Engine/Animation/SkeletonGraphic.h"
#include "Engine/UI/UiEffect.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Guides.h"
#include "Game/UI/HintsUI.h"
#include "Game/UI/LevelSelectedUI.h"
#include "Game/UI/MailDetailUI.h"
#include "Game/UI/MailUI.h"
#include "Game/UI/MainUI.h"
#include "Game/UI/PetInfoUI2.h"
#include "Game/UI/PetUI.h"
#include "Game/UI/Pets/PetAvatar.h"
#include "Game/UI/RewardsUI.h"
#include "Support/Errands.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr int FOX = 10101;
constexpr int PENGUIN = 10301;   ///< It rides a rectangular raft.
constexpr int FOX_FOOD = 40002;  ///< The first five levels cost 1, 2, 2, 3 and 4.

constexpr auto ALL_LEVELS = "dialog/bot/btn/Button2";
constexpr auto PRICE = "dialog/bot/cost/Fish/num";

/// With ids from 1.
std::string Owning(const std::vector<int>& types, int level = 1)
{
    // The space that ends each entry lets callers join it with further fields. Owning({FOX,
    // PENGUIN}) writes pet 1 with type 10101 and pet 2 with type 10301, both at level 1.
    std::string role;
    int id = 0;
    for (const int type : types)
        role += fmt::format("Pets {{ Id: {} Type: {} Level: {} }} ", ++id, type, level);
    return role;
}

std::string FoxFood(int count)
{
    return fmt::format("Items {{ ItemType: {} Count: {} }} ", FOX_FOOD, count);
}

// Refers to the pet with id 1, so it has to go with a role that owns at least one pet.
const std::string FIRST_PLACED = "CurrentPets { Pos: 1 PetElem { Id: 1 } } ";

class Pets : public Errands<>
{
protected:
    void OpenPets()
    {
        Boot();
        Tap<MainUI>("tab/tabs/Pet");
        WaitFor<PetUI>();
        Wait(0.1f);
    }

    // The index is the cell's place in the list as shown now, not a pet id.
    bool IsMarked(int index) { return PetCell(index).Child("select").IsActive(); }
    static bool IsGrey(const Transform& button) { return button.Child<UiEffect>("bg").Grey == 1; }

    // Slots count from 1. The raft's figure and its rider's both lie below this object, so Skins
    // gives the raft first and then the pet, or just the raft when the slot is empty.
    Transform& Raft(int slot)
    {
        return At<PetUI>(fmt::format("mid/Battle/RaftRoot/UIRaft/Bone/Content/Slots/Slot{}/Bind/Slot", slot));
    }

    /// The skins of the figures below an object.
    static std::vector<std::string> Skins(const Transform& object)
    {
        std::vector<std::string> skins;
        for (const SkeletonGraphic* figure : object.ComponentsInChildren<SkeletonGraphic>())
            skins.push_back(figure->Skin());
        return skins;
    }

    static std::vector<int> TypesOf(const Repeated<pb::Pet>& pets)
    {
        std::vector<int> types;
        std::ranges::transform(pets, std::back_inserter(types), &pb::Pet::type);
        return types;
    }

    /// As play on another phone would. The next request logs in again.
    void LoseSessionAndPet(int id)
    {
        // The id has to be in the record, since erase needs a real element. The whole formation is
        // emptied, not just the place of the lost pet.
        EditRecord([id](LocalServer::PlayerRecord& record) {
            auto& pets = *record.mutable_role()->mutable_pets();
            pets.erase(std::ranges::find(pets, id, &pb::Pet::id));
            record.mutable_role()->clear_currentpets();
        });
        // The restart comes after the edit, so the login that it forces already delivers the
        // changed role.
        Server().Restart();
    }

    /// As the victory screen leaves a guide.
    void BootIntoGuide(int guide)
    {
        Start();
        // A uid other than 0 marks the login as done. The guide is set after that, on the role
        // that the login filled.
        Await([] { return Role().GetUid() != 0; }, "the login");
        Role().SetLastingGuide(guide);
    }
};

TEST_F(Pets, TheFirstPetIsGuidedIntoTheFormation)
{
    Prepare("CurrentStage: 2 Tutorial: [1, 2, 3, 4, 6] " + Owning({FOX}));
    BootIntoGuide(Guide::FIRST_PET);
    Follow({"GUIDE_6_1", "GUIDE_6_2", "GUIDE_6_3"});
    // At this stage the first slot is open and the second still locked.
    EXPECT_FALSE(Shows<PetUI>("mid/Battle/item1/Button/lock"));
    EXPECT_TRUE(Shows<PetUI>("mid/Battle/item2/Button/lock"));

    Follow({"GUIDE_14_0"});
    WaitForClosed<PetUI>(1);
    EXPECT_EQ(ServerRole().currentpets_size(), 1);
    EXPECT_EQ(Role().GetLastingGuide(), 0);
}

TEST_F(Pets, TheFirstFishIsGuidedToThePetAndThenToFishing)
{
    // One fish pays exactly for the step from level 1 to level 2.
    Prepare("CurrentStage: 3 Tutorial: [1, 2, 3, 4, 6, 14, 15] " + Owning({FOX}) + FIRST_PLACED + FoxFood(1));
    BootIntoGuide(Guide::PET_LEVEL_UP);
    Follow({"GUIDE_15_1", "GUIDE_15_2", "GUIDE_15_3"});
    EXPECT_FALSE(IsOpen<PetInfoUI2>());
    EXPECT_EQ(TextOf(PetCell(0).Child("level")), Localize("LV_X", 2));

    Follow({"GUIDE_15_4"});
    WaitForClosed<PetUI>(1);
    EXPECT_EQ(Role().GetLastingGuide(), 0);
}

TEST_F(Pets, JoinTheFormationWhileThereIsRoomAndLeaveIt)
{
    PrepareVeteran(Owning({FOX, PENGUIN, 10104}));
    OpenPets();
    for (const int index : {0, 1})
    {
        PickPets({index});
        Tap<PetInfoUI2>(PUT_ON);
    }
    Wait(0.5f);
    // Pets fill the slots in the order in which they join, and each slot shows its raft and one
    // rider.
    EXPECT_THAT(Skins(Raft(1)), ElementsAre("banyueMufa", "002"));
    EXPECT_THAT(Skins(Raft(2)), ElementsAre("fangxing", "001"));
    EXPECT_EQ(Raft(2).Child("Bind1").ChildCount(), 1);
    EXPECT_TRUE(IsMarked(0) && IsMarked(1) && !IsMarked(2));

    PickPets({2});
    Tap<PetInfoUI2>(PUT_ON);
    // Both open slots are taken, so the button is grey and its tap sends nothing: the two requests
    // are those of the first two pets.
    EXPECT_TRUE(IsGrey(At<PetInfoUI2>(PUT_ON)));
    EXPECT_EQ(Server().Received("SET_PET").size(), 2);
    Tap<PetInfoUI2>("dialog/top/btn_close");

    // There are two ways out of the formation, and both are used: a tap on the slot itself, and
    // the button in the pet's details.
    Tap<PetUI>("mid/Battle/item1/Button");
    PickPets({1});
    Tap<PetInfoUI2>("dialog/bot/btn/PutOff");
    // Two skins in total are the two rafts without riders.
    EXPECT_EQ(Skins(Raft(1)).size() + Skins(Raft(2)).size(), 2);
    EXPECT_FALSE(IsMarked(0) || IsMarked(1) || Shows<PetUI>("mid/Battle/item1/Button/Itemicon"));
    EXPECT_EQ(ServerRole().currentpets_size(), 0);
}

TEST_F(Pets, LevelAsFarAsTheFishGoAndGiveThemBackOnAReset)
{
    PrepareVeteran(Owning({FOX}) + FIRST_PLACED + FoxFood(7));
    OpenPets();
    PickPets({0});
    EXPECT_FALSE(Shows<PetInfoUI2>(RESET));
    Tap<PetInfoUI2>(ONE_LEVEL);
    // 7 fish less 1 leaves 6, and the step from level 2 costs 2.
    EXPECT_EQ(TextOf<PetInfoUI2>(PRICE), "6/2");

    Tap<PetInfoUI2>(ALL_LEVELS);
    // Reaching levels 3 and 4 takes 2 fish each. That leaves 2, short of the 3 that level 5 costs.
    EXPECT_EQ(TextOf<PetInfoUI2>(PRICE), "<color=red>2</color>/3");
    EXPECT_EQ(TextOf<PetInfoUI2>("dialog/top/var2/item2/num"), "8");
    EXPECT_EQ(TextOf(PetCell(0).Child("level")), Localize("LV_X", 4));
    EXPECT_TRUE(IsMarked(0));

    for (const char* button : {ONE_LEVEL, ALL_LEVELS})
    {
        EXPECT_TRUE(IsGrey(At<PetInfoUI2>(button)));
        Tap<PetInfoUI2>(button);
        EXPECT_EQ(Toast(), Localize("PET_LEVEL_UP_SHORTAGE_TIPS"));
    }
    // Raising several levels took a single request, and the taps on the grey buttons sent none.
    EXPECT_EQ(Server().Received("PET_LEVEL_UP").size(), 2);
    Tap<PetInfoUI2>("dialog/bot/cost/Fish/btn");
    EXPECT_EQ(TextOf<HintsUI>("dialog/title"), Localize("ITEM_NAME_40002"));
    TapScreen({10, 1000});

    Tap<PetInfoUI2>(RESET);
    // 1 + 2 + 2 fish were spent, so 5 come back and 2 + 5 makes 7 again.
    EXPECT_THAT(Texts<RewardsUI>(), testing::Contains("5"));
    EXPECT_EQ(TextOf<PetInfoUI2>(PRICE), "7/1");
    EXPECT_EQ(TextOf(PetCell(0).Child("level")), Localize("LV_X", 1));
    EXPECT_EQ(TextOf<PetUI>("mid/Battle/item1/Button/Itemicon/level"), Localize("LV_X", 1));
    EXPECT_TRUE(IsMarked(0));
}

TEST_F(Pets, AfterTheLastStageEverySlotIsOpenAndLevelsEndAtTheHighest)
{
    PrepareVeteran("CurrentStage: 17 Items { ItemType: 40011 Count: 99 } " + Owning({10111}, 19));
    OpenPets();
    // Makes sure that the prepared stage really lies beyond the last one, without which the open
    // slot below would prove nothing.
    ASSERT_GT(Role().GetLevel(), DataManager::Instance().GetLevelCount());
    EXPECT_FALSE(Shows<PetUI>("mid/Battle/item4/Button/lock"));

    PickPets({0});
    // From level 19 one step is left. The first tap takes it, and the second is answered with a
    // notice instead of a level 21.
    Tap<PetInfoUI2>(ALL_LEVELS);
    Tap<PetInfoUI2>(ONE_LEVEL);
    EXPECT_EQ(Toast(), Localize("PET_LEVEL_UP_FULL_TIPS"));
    EXPECT_EQ(ServerRole().pets(0).level(), 20);
    Tap<PetInfoUI2>(PUT_ON);
    EXPECT_TRUE(IsMarked(0));
}

TEST_F(Pets, AKindShowsTheLinesOfItsRarityAndNoButtons)
{
    PrepareVeteran();
    Boot();
    for (const auto& [type, unlocked] : {std::pair(10103, 1), {10105, 2}, {10107, 3}, {10111, 4}})
    {
        ShowPetInfo(type, 0);
        const auto colorOf = [&](int n) {
            return At<PetInfoUI>(fmt::format("dialog/skill/item{}/desc", n)).Get<Text>().Tint;
        };
        for (int line = 2; line <= 4; ++line)
            EXPECT_EQ(colorOf(line) == colorOf(1), line <= unlocked) << type << " line " << line;
    }
    EXPECT_THAT(Texts<PetInfoUI>("dialog/bot"), ElementsAre());
}

TEST_F(Pets, AMergeTakesThreePickedPetsAndNoTapsUntilItsAnimationEnds)
{
    // The list leaves out the placed pet and the one that cannot merge, and puts the penguins first.
    PrepareVeteran(Owning({PENGUIN, FOX, FOX, FOX, PENGUIN, PENGUIN, PENGUIN, 10811}) + FIRST_PLACED);
    OpenPets();
    Tap<PetUI>("bot/com/Switch");
    // Indices 0 to 2 are the penguins and 3 to 5 the foxes. The fox at 3 is not accepted beside a
    // penguin, which leaves two picked and the button grey.
    PickPets({1, 3, 0});
    EXPECT_FALSE(IsMarked(3));
    EXPECT_TRUE(IsGrey(At<PetUI>(MERGE)));
    PickPets({2});
    // Tapping a filled place in the panel gives its pet back, so index 0 has to be picked again
    // before the merge.
    Tap<PetUI>("mid/Merge/Content/item1/Button");
    EXPECT_FALSE(IsMarked(0));
    PickPets({0});

    // The first tap starts the merge, and the three that follow fall into its animation. If one of
    // them got through, the request count or the panel's contents below would differ.
    Tap<PetUI>(MERGE);
    Tap<PetUI>(MERGE);
    Tap<PetUI>(MERGE_ALL);
    PickPets({1});
    EXPECT_TRUE(Shows<PetUI>("mid/Merge/Content"));
    EXPECT_FALSE(IsOpen<RewardsUI>());
    Tap<RewardsUI>(CONFIRM);
    EXPECT_EQ(Server().Received("PET_EVOLVE").size(), 1);
    EXPECT_TRUE(Shows<PetUI>("mid/Merge/Empty"));

    // The three foxes are the one group left. The second tap falls into the animation again and
    // must not add a request.
    Tap<PetUI>(MERGE_ALL);
    Tap<PetUI>(MERGE_ALL);
    Tap<RewardsUI>(CONFIRM);
    EXPECT_TRUE(IsGrey(At<PetUI>(MERGE_ALL)));
    EXPECT_EQ(Server().Received("PET_EVOLVE").size(), 2);
    // Three equal pets become one whose type is higher by 1, so eight pets shrink to four. The
    // placed penguin is not used up.
    EXPECT_THAT(TypesOf(ServerRole().pets()), UnorderedElementsAre(PENGUIN, PENGUIN + 1, FOX + 1, 10811));
}

TEST_F(Pets, TheGuideToMergingWaitsForThePetScreen)
{
    Prepare("CurrentStage: 5 Tutorial: [1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15] LoginDay: 1");
    PrepareMail("Title: 'Pets' PetList { ItemType: 10103 Count: 3 }");
    Boot();
    Tap<LevelSelectedUI>("mail");
    Tap(*Labelled(At<MailUI>("dialog/list"), "Pets")->Parent());
    Tap<MailDetailUI>("dialog/mid/Buttonbig");
    TakeRewards();
    // The three equal pets already make a merge possible, yet the guide neither opens nor counts
    // as finished over the mail screens.
    EXPECT_FALSE(IsOpen<GuideUI>());
    EXPECT_FALSE(Role().IsGuideFinish(Guide::MERGE));

    Tap<MailDetailUI>("dialog/top/btn_close");
    Tap<MailUI>("dialog/top/btn_close");
    Tap<MainUI>("tab/tabs/Pet");
    AwaitGuide("GUIDE_7_0");
    EXPECT_TRUE(Role().IsGuideFinish(Guide::MERGE));
}

TEST_F(Pets, AResultMayMakeThreeOfAKindAndJoinTheFormationAtOnce)
{
    Prepare("CurrentStage: 5 Tutorial: [1, 2, 3, 4, 6, 8, 12, 13, 14, 15] " +
            Owning({FOX, FOX, FOX, FOX + 1, FOX + 1}));
    OpenPets();
    Tap<PetUI>("bot/com/Switch");
    // The three foxes become a third FOX + 1, which makes another merge possible and so brings up
    // the guide.
    Tap<PetUI>(MERGE_ALL);
    AwaitGuide("GUIDE_7_0");
    EXPECT_THAT(ServerRole().tutorial(), testing::Contains(Guide::MERGE));
    WaitForClosed<GuideUI>();
    EXPECT_FALSE(IsGrey(At<PetUI>(MERGE_ALL)));

    // The result is opened from the reward dialog that still shows it. Once placed it leaves the
    // merge list, so two cells remain and there is nothing to merge.
    Tap(*Labelled(At<RewardsUI>(), Localize("LV_X", 1))->Parent());
    Tap<PetInfoUI2>(PUT_ON);
    Wait(0.1f);
    EXPECT_EQ(Texts<PetUI>(CELLS).size(), 2);
    EXPECT_TRUE(IsGrey(At<PetUI>(MERGE_ALL)));
}

TEST_F(Pets, LeavingTheMergePanelEndsItsAnimation)
{
    PrepareVeteran(Owning({FOX, FOX, FOX}));
    OpenPets();
    Tap<PetUI>("bot/com/Switch");
    PickPets({0, 1, 2});
    Tap<PetUI>(MERGE);
    // 0.7 seconds is still within the animation. The server has merged by then, so leaving ends
    // just the show: no dialog follows, and the list holds the single result.
    Wait(0.7f);
    Tap<PetUI>("bot/com/Back");
    Wait(1);
    EXPECT_FALSE(IsOpen<RewardsUI>());
    EXPECT_THAT(Texts<PetUI>(CELLS), ElementsAre(Localize("LV_X", 1)));
}

TEST_F(Pets, AnAvatarThatArrivesLateNeverShowsTheWrongPet)
{
    PrepareVeteran();
    OpenPets();
    Transform& anchor = Raft(1).Child("Bind1");
    PetAvatar avatar;
    // A figure may arrive some time after Show, so these calls overlap. The last one has to win
    // and leave a single figure at the anchor.
    for (const int type : {10807, FOX, 10807, FOX})
        avatar.Show(type, anchor);
    Wait(0.5f);
    EXPECT_THAT(Skins(anchor), ElementsAre("001"));
}

TEST_F(Pets, ARefusalSaysSoAndChangesNothing)
{
    PrepareVeteran(Owning({FOX, FOX, FOX}, 2) + FoxFood(9));
    OpenPets();
    // Has the next request on the route refused. The wait after the notice gives a reward dialog
    // that came anyway the time to appear.
    const auto refused = [&](const char* route, const Transform& button) {
        Server().Refuse(route);
        Tap(button);
        EXPECT_EQ(Toast(), Localize("TIPS_NETWORK_ERROR")) << route;
        Wait(2);
        EXPECT_FALSE(IsOpen<RewardsUI>()) << route;
    };

    PickPets({0});
    refused("PET_LEVEL_UP", At<PetInfoUI2>(ONE_LEVEL));
    refused("RESET_PET_LEVEL", At<PetInfoUI2>(RESET));
    // Neither the level-up nor the reset changed anything: there are still 9 fish, and the step
    // from level 2 still costs 2.
    EXPECT_EQ(TextOf<PetInfoUI2>(PRICE), "9/2");
    refused("SET_PET", At<PetInfoUI2>(PUT_ON));
    // A refused placement closes the details all the same, but the pet stays unmarked.
    EXPECT_FALSE(IsOpen<PetInfoUI2>() || IsMarked(0));

    Tap<PetUI>("bot/com/Switch");
    PickPets({0, 1, 2});
    refused("PET_EVOLVE", At<PetUI>(MERGE));
    // The picks outlive the refusal, so the merge can be tried again without picking anew.
    EXPECT_TRUE(IsMarked(2));
    EXPECT_FALSE(IsGrey(At<PetUI>(MERGE)));
}

TEST_F(Pets, ALoginInTheMiddleOfALevelUpLeavesTheScreensTrue)
{
    PrepareVeteran(Owning({PENGUIN, FOX}) + FIRST_PLACED + FoxFood(3));
    OpenPets();
    // Index 1 is the fox. The penguin has id 1 and is the placed pet that gets lost.
    PickPets({1});
    LoseSessionAndPet(1);
    Tap<PetInfoUI2>(ONE_LEVEL);
    // The level-up is carried out after the new login: 3 fish less 1 leaves 2, and the next step
    // costs 2.
    Await([&] { return TextOf<PetInfoUI2>(PRICE) == "2/2"; }, "the level");
    // The first login belongs to the boot and the second to the restart, which proves that the
    // session was really lost.
    ASSERT_EQ(Server().Received("LOGIN").size(), 2);
    Tap<PetInfoUI2>("dialog/top/btn_close");

    EXPECT_THAT(Texts<PetUI>(CELLS), ElementsAre(Localize("LV_X", 2)));
    EXPECT_FALSE(Shows<PetUI>("mid/Battle/item1/Button/Itemicon"));
    EXPECT_THAT(Skins(Raft(1)), ElementsAre("fangxing"));
}

TEST_F(Pets, ALoginThatTakesThePetAwayClosesItsDetails)
{
    PrepareVeteran(Owning({FOX}) + FoxFood(3));
    OpenPets();
    PickPets({0});
    LoseSessionAndPet(1);
    Tap<PetInfoUI2>(ONE_LEVEL);
    // The login succeeds, but the pet to be raised is gone, so the request fails and its details
    // have nothing left to show.
    EXPECT_EQ(Toast(), Localize("TIPS_NETWORK_ERROR"));
    WaitForClosed<PetInfoUI2>(1);
    EXPECT_TRUE(Shows<PetUI>("bot/com/Empty"));
}

TEST_F(Pets, AMergeOutlastsALoginUnlessThatTakesAPickedPet)
{
    PrepareVeteran(Owning(std::vector(7, FOX)));
    OpenPets();
    Tap<PetUI>("bot/com/Switch");
    PickPets({0, 1, 2});
    // The pet with id 2 is among the picked ones, so the merge cannot go on. The picks are dropped
    // and six of the seven pets are left.
    LoseSessionAndPet(2);
    Tap<PetUI>(MERGE);
    EXPECT_EQ(Toast(), Localize("TIPS_NETWORK_ERROR"));
    EXPECT_TRUE(Shows<PetUI>("mid/Merge/Empty"));
    EXPECT_EQ(Texts<PetUI>(CELLS).size(), 6);

    PickPets({0, 1, 2});
    // This restart takes no pet away, so the merge goes through after the login: 6 - 3 + 1 gives
    // 4.
    Server().Restart();
    Tap<PetUI>(MERGE);
    Await([&] { return Shows<PetUI>("mid/Merge/Content/item1/eff2"); }, "the lights");
    Tap<RewardsUI>(CONFIRM);
    EXPECT_THAT(TypesOf(Role().GetPets()), UnorderedElementsAre(FOX, FOX, FOX, FOX + 1));
    EXPECT_EQ(Texts<PetUI>(CELLS).size(), 4);
}

TEST_F(Pets, AMergeStillShowsItsResultOnAnotherTab)
{
    PrepareVeteran(Owning({FOX, FOX, FOX}));
    OpenPets();
    Tap<PetUI>("bot/com/Switch");
    PickPets({0, 1, 2});
    Tap<PetUI>(MERGE);
    // Changing the tab lets the merge run on, unlike leaving the panel by its back button.
    Tap<MainUI>("tab/tabs/Level");
    Tap<RewardsUI>(CONFIRM);
    Tap<MainUI>("tab/tabs/Pet");
    Wait(0.1f);
    EXPECT_EQ(Texts<PetUI>(CELLS).size(), 1);
}

TEST_F(Pets, AreKeptAfterARestart)
{
    // The role is prepared outside the launch, so the second run starts from what the first one
    // left behind.
    PrepareVeteran(Owning({FOX, FOX, FOX}) + FoxFood(1));
    Launch([&] {
        OpenPets();
        Tap<PetUI>("bot/com/Switch");
        Tap<PetUI>(MERGE_ALL);
        Tap<RewardsUI>(CONFIRM);
        Tap<PetUI>("bot/com/Back");
        PickPets({0});
        Tap<PetInfoUI2>(ONE_LEVEL);
        Tap<PetInfoUI2>(PUT_ON);
    });
    OpenPets();
    EXPECT_THAT(TypesOf(Role().GetPets()), ElementsAre(FOX + 1));
    EXPECT_EQ(TextOf<PetUI>("mid/Battle/item1/Button/Itemicon/level"), Localize("LV_X", 2));
}

TEST_F(Pets, ThreeHundredShareAScreenfulOfCells)
{
    PrepareVeteran(Owning(std::vector(299, PENGUIN)) + "Pets { Id: 300 Type: 10101 Level: 9 }");
    OpenPets();
    Transform& cells = At<PetUI>(CELLS);
    // Returning null makes the scrolling go on, because the label is there only while some cell
    // shows that pet.
    Tap(ScrollTo(At<PetUI>("bot/com/List"), [&] {
        const Transform* level = Labelled(cells, Localize("LV_X", 9));
        return level ? level->Parent() : nullptr;
    }));
    EXPECT_EQ(TextOf<PetInfoUI2>("dialog/top/pinzhi/name"), Localize("PET_NAME_101"));
    // Cells are reused while the list scrolls, so their number follows the screen and not the 300
    // pets.
    EXPECT_LT(cells.ChildCount(), 40);
}
}
}

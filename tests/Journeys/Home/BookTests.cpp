/*
 * Drives the book of seen monsters, skills and fish through its screens, from a player record
 * whose Profile lists what was seen. Open stores that record, boots and taps the book; Row then
 * scrolls to an entry, and the tests compare what it shows with what the server received and
 * stored. A claim is checked on both sides: badges and reward dialog in the game, request count
 * and record on the server.
 */
#include "Game/UI/BookCells.h"

#include "Game/UI/LevelSelectedUI.h"
#include "Game/UI/RewardsUI.h"
#include "Support/Journey.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{
using testing::ElementsAre;

class Book : public Journey
{
protected:
    void Open(const std::string& profile)
    {
        PrepareVeteran("Profile {" + profile + "}");
        Boot();
        Tap<LevelSelectedUI>("book");
    }

    Transform& List(const std::string& tab) { return At<BookUI>("dialog/panels/" + tab + "/bot/list"); }
    // Row names carry a position counted from one and a kind, such as "[2]item" for a seen entry
    // or "[16]lock" for one not yet seen.
    Transform& Row(const std::string& tab, std::string_view row = "[1]item") { return ScrollTo(List(tab), row); }
    bool TabHasBadge(const std::string& tab) { return Shows<BookUI>("dialog/top/tabs/" + tab + "/badge"); }
};

TEST(BookStars, OneIsEarnedForEveryThreeHundredUpToThree)
{
    // Both sides of a step are tried: 299 gives 0 and 300 gives 1. Below zero it stays at 0, and
    // 1500, which would be 5, is held at 3.
    const struct
    {
        int resistance, stars;
    } cases[] = {{-500, 0}, {299, 0}, {300, 1}, {899, 2}, {900, 3}, {1500, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(BookUI::EnemyItemView::GetStarCount(c.resistance), c.stars) << c.resistance;
}

TEST_F(Book, ListsWhatWasSeenInOrderAndLocksTheRest)
{
    Open("MonsterIllustrations: [109, 101]");

    EXPECT_THAT(Texts(Row("monster")), ElementsAre(Localize("BOOK_NO_SKILLS")));
    const Transform& eel = Row("monster", "[2]item");
    EXPECT_THAT(Texts(eel), ElementsAre(Localize("SKILL_DES_100060")));
    EXPECT_FALSE(eel.Child("star_1/1").IsActive());
    EXPECT_TRUE(eel.Child("star_2/3").IsActive());
    EXPECT_THAT(Texts(Row("monster", "[16]lock")), ElementsAre(Localize("BOOK_MONSTER_LOCKED")));
    // Sixteen rows in all, the two seen ones included.
    EXPECT_EQ(List("monster").Find("Viewport/Content/[17]lock"), nullptr);

    Tap<BookUI>("dialog/top/tabs/fishing");
    EXPECT_FALSE(Shows<BookUI>("dialog/panels/monster"));
    EXPECT_TRUE(Shows<BookUI>("dialog/panels/fishing/bot/list/Viewport/Content/[1]lock"));
    // The open book covers the level page, so its settings button must be out of reach.
    EXPECT_FALSE(Finger::CanReach(At<LevelSelectedUI>("btn_set")));

    Tap<BookUI>("dialog/top/btn_close");
    Tap<LevelSelectedUI>("book");
    // Closed on the fishing tab, the book opens on the monsters again.
    EXPECT_TRUE(Shows<BookUI>("dialog/panels/monster"));
}

TEST_F(Book, PaysForEachEntryOnce)
{
    Open("MonsterIllustrations: 101 SkillIllustrations: 202 FishIllustrations: 40003");

    const struct
    {
        const char *tab, *badge;
    } pages[] = {{"monster", "icon/badge"}, {"skill", "Skillicon/badge"}, {"fishing", "badge"}};
    for (const auto& [tab, badge] : pages)
    {
        SCOPED_TRACE(tab);
        Tap<BookUI>(fmt::format("dialog/top/tabs/{}", tab));
        const Transform& entry = Row(tab);
        EXPECT_TRUE(entry.Child(badge).IsActive() && TabHasBadge(tab));

        Tap(entry.Child("btn"));
        EXPECT_EQ(TextOf<RewardsUI>("dialog/top1/title"), Localize("GUIDE_REWARDS_TITLE"));
        Tap<RewardsUI>("dialog/btn/Buttonbig");
        EXPECT_FALSE(entry.Child(badge).IsActive() || TabHasBadge(tab));
        // A second tap on a paid entry must send nothing; the count of three requests for three
        // pages below proves it.
        Tap(entry.Child("btn"));
    }

    EXPECT_EQ(Server().Received("GET_ILLUSTRATION_REWARD").size(), 3);
    const pb::StProfile profile = ServerRole().profile();
    EXPECT_THAT(profile.monsterillustrationreward(), ElementsAre(101));
    EXPECT_THAT(profile.skillillustrationreward(), ElementsAre(202));
    EXPECT_THAT(profile.fishillustrationreward(), ElementsAre(40003));
}

TEST_F(Book, KeepsTheBadgeOfARefusedClaim)
{
    Open("MonsterIllustrations: 101");
    Server().Refuse("GET_ILLUSTRATION_REWARD");

    Tap(Row("monster").Child("btn"));

    EXPECT_EQ(Toast(), Localize("TIPS_NETWORK_ERROR"));
    // The badge stays, so the player can see that the reward is still to be claimed.
    EXPECT_TRUE(Row("monster").Child("icon/badge").IsActive());
    EXPECT_FALSE(IsOpen<RewardsUI>());
}
}
}

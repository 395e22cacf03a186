/*
 * Drives the mail box through its real screens and compares what is shown with what the server's
 * role holds afterwards. The fixture seeds a role with 1000 gold and the given mails, then boots
 * and enters the box, so mails have to be prepared before the boot. The later gold checks build on
 * that 1000. The sprite indices of a row tell its state: background 1 is unread and 2 read, icon 2
 * still holds a reward and 3 has been emptied.
 */
#include "Game/UI/MailUI.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/UiEffect.h"
#include "Frameworks/Velkor/Components/SpriteList.h"
#include "Game/UI/LevelSelectedUI.h"
#include "Game/UI/MailDetailUI.h"
#include "Game/UI/RewardsUI.h"
#include "Support/Journey.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{
using testing::ElementsAre;

constexpr auto COLLECT_ALL = "dialog/Buttonbig";
constexpr auto DELETE_READ = "dialog/Button_det";
constexpr auto COLLECT = "dialog/mid/Buttonbig";

class Mail : public Journey
{
protected:
    void Open(const std::vector<std::string>& mails)
    {
        PrepareVeteran("LoginDay: 1 Res { Gold: 1000 }");
        for (const std::string& mail : mails)
            PrepareMail(mail);
        Boot();
        Tap<LevelSelectedUI>("mail");
    }

    // Scrolls until the title's label turns up, then returns the label's parent, which is the row
    // itself.
    Transform& Row(const std::string& title)
    {
        const Transform& list = At<MailUI>("dialog/list");
        return *ScrollTo(list, [&] { return Labelled(list, title); }).Parent();
    }

    static int Look(const Transform& row, std::string_view part) { return row.Child<SpriteList>(part).GetIndex(); }

    // Also checks that the look agrees with the answer: a usable button has a grey value of 0, a
    // locked one 1.
    template <class UI>
    bool IsUsable(std::string_view path)
    {
        const Transform& button = At<UI>(path);
        const bool usable = button.Get<Button>().Interactable;
        EXPECT_EQ(button.Child<UiEffect>("bg").Grey, usable ? 0 : 1) << path;
        return usable;
    }
};

TEST(MailPreview, KeepsThirtyUnitsAndSplitsNoCharacter)
{
    const std::string start(29, 'a');
    // The limit counts UTF-16 units. 29 letters and 鱼 make 30 and fit, while 🐟 takes two units,
    // reaches 31 and is dropped whole, because half of it would be no character.
    const struct
    {
        std::string end, shown;
    } cases[] = {{"b", "b"}, {"bc", "b..."}, {"鱼", "鱼"}, {"鱼鱼", "鱼..."}, {"🐟", "..."}};
    for (const auto& c : cases)
        EXPECT_EQ(MailUI::Shorten(start + c.end), start + c.shown);
}

TEST_F(Mail, AnEmptyBoxOffersNothing)
{
    Open({});
    EXPECT_TRUE(Shows<MailUI>("dialog/empty"));
    EXPECT_FALSE(IsUsable<MailUI>(COLLECT_ALL));
    EXPECT_FALSE(IsUsable<MailUI>(DELETE_READ));
}

TEST_F(Mail, IsReadCollectedAndDeleted)
{
    Open({"Title: 'Old' IsRead: 1", "Title: 'Pets' Content: 'Three friends have come a long way to see you.' "
                                    "PetList { ItemType: 10103 Count: 3 } ItemList { ItemType: 20002 Count: 50 }"});
    // The unread mail is listed first although it was prepared second. The reference is kept, so
    // the later checks see this same row change in place.
    const Transform& row = Row("Pets");
    EXPECT_THAT(Texts<MailUI>("dialog/list"), ElementsAre("Pets", "Three friends have come a long...", "Old", ""));
    EXPECT_EQ(std::pair(Look(row, "bg"), Look(row, "icon")), std::pair(1, 2));

    Tap(row);
    // Three pets take a cell each, so child 2 is the third pet and child 3 the item stack.
    for (const auto& [cell, kind] : {std::pair(2, "[3]Pet"), {3, "[4]Item"}})
        EXPECT_EQ(At<MailDetailUI>(fmt::format("dialog/mid/bot/reward/Viewport/Content/#{}", cell)).Name(), kind);
    Tap<MailDetailUI>(COLLECT);
    Tap<RewardsUI>("dialog/btn/Buttonbig");
    EXPECT_FALSE(IsUsable<MailDetailUI>(COLLECT));
    EXPECT_EQ(std::pair(Look(row, "bg"), Look(row, "icon")), std::pair(2, 3));
    EXPECT_EQ(ServerRole().pets_size(), 3);

    Tap<MailDetailUI>("dialog/top/btn_close");
    Tap(Row("Old"));
    // A mail that holds no reward shows no collect button.
    EXPECT_FALSE(Shows<MailDetailUI>(COLLECT));
    Tap<MailDetailUI>("dialog/top/btn_close");

    Tap<MailUI>(DELETE_READ);
    EXPECT_TRUE(Shows<MailUI>("dialog/empty"));
    // The reward was collected before, so this deletion has nothing left to hand over.
    EXPECT_FALSE(IsOpen<RewardsUI>());
    EXPECT_EQ(ServerRole().res().gold(), 1050);
}

TEST_F(Mail, MoreThanFitsIsReachedAndCollectedAtOnce)
{
    std::vector<std::string> mails;
    for (int n = 1; n <= 12; ++n)
        mails.push_back(fmt::format("Title: 'No. {0}' ItemList {{ ItemType: 20002 Count: {0} }}", n));
    Open(mails);

    Tap(Row("No. 12"));
    EXPECT_EQ(TextOf<MailDetailUI>("dialog/top/title"), "No. 12");
    Tap<MailDetailUI>("dialog/top/btn_close");

    // The box opens again at its first mail.
    Tap<MailUI>("dialog/top/btn_close");
    Tap<LevelSelectedUI>("mail");
    const Transform* first = Labelled(At<MailUI>("dialog/list"), "No. 1");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Finger::CanReach(*first));

    // Deleting the one that was read hands over what it still held.
    Tap<MailUI>(DELETE_READ);
    EXPECT_THAT(Texts<RewardsUI>("dialog/itemlist"), ElementsAre("12"));
    Tap<RewardsUI>("dialog/btn/Buttonbig");
    // The unread neighbour survives the deletion and is still unread.
    EXPECT_EQ(Look(Row("No. 11"), "bg"), 1);

    Tap<MailUI>(COLLECT_ALL);
    Tap<RewardsUI>("dialog/btn/Buttonbig");
    EXPECT_FALSE(IsUsable<MailUI>(COLLECT_ALL));
    EXPECT_EQ(Look(Row("No. 1"), "icon"), 3);
    // 1 + 2 + ... + 12 is 78: 12 came with the deletion and 66 with collecting the rest.
    EXPECT_EQ(ServerRole().res().gold(), 1078);
}

TEST_F(Mail, ARefusalLeavesTheButtonsUsable)
{
    Open({"Title: 'Gold' IsRead: 1 ItemList { ItemType: 20002 Count: 50 }"});
    // The two refusals meet the collect-all tap and the first tap in the details, so the second
    // tap there goes through.
    Server().Refuse("GET_MAIL_REWARD", pb::PARAM_ERR, 2);
    Server().Refuse("DELETE_MAIL");

    for (const char* button : {COLLECT_ALL, DELETE_READ})
    {
        Tap<MailUI>(button);
        EXPECT_TRUE(IsUsable<MailUI>(button));
    }
    Tap(Row("Gold"));
    Tap<MailDetailUI>(COLLECT);
    EXPECT_EQ(ServerRole().res().gold(), 1000);

    Tap<MailDetailUI>(COLLECT);
    EXPECT_EQ(ServerRole().res().gold(), 1050);
}
}
}

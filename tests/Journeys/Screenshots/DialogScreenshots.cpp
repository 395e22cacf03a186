/*
 * Takes pictures of the book, mail, sign-in, settings and reward dialogs in two languages. A test
 * prepares a player record, boots the game on it, opens a dialog and hands it to Shoot, whose
 * first argument tells apart several pictures of one dialog. The record has to be ready before
 * Boot; the book test changes it afterwards and therefore syncs the running role by hand.
 */
#include "Support/Screenshots.h"

#include "Game/Notices.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/BookUI.h"
#include "Game/UI/MailDetailUI.h"
#include "Game/UI/MailUI.h"
#include "Game/UI/ResAniUI.h"
#include "Game/UI/RewardsUI.h"
#include "Game/UI/SettingUI.h"
#include "Game/UI/SignUI.h"
#include "Support/Messages.h"

namespace Testing
{
namespace
{
TEST_F(Screenshots, Book)
{
    InBothLanguages([&] {
        PrepareVeteran();
        Boot();
        OpenUI<BookUI>();
        Shoot<BookUI>();

        // The entries without a reward listed are there so that a tab shows both kinds: of the
        // fish, 40001, 40002, 40003 and 40006 are in both lists, while 40008, 40010 and 40012 are
        // only illustrated.
        Prepare("Profile { MonsterIllustrations: [101, 111, 204] MonsterIllustrationReward: 101 "
                "SkillIllustrations: [202, 203, 207, 213] SkillIllustrationReward: [202, 203] "
                "FishIllustrations: [40001, 40002, 40003, 40006, 40008, 40010, 40012] "
                "FishIllustrationReward: [40001, 40002, 40003, 40006] }");
        // The game is already running, so the new record must be handed to the role before the
        // tabs are opened.
        Role().Sync(ServerRole());
        for (const char* tab : {"monster", "skill", "fishing"})
        {
            OpenUI<BookUI>({tab});
            Shoot<BookUI>(tab);
        }
    });
}

TEST_F(Screenshots, Mail)
{
    InBothLanguages([&] {
        PrepareVeteran();
        const bool chinese = Language == 1;
        const std::string words = chinese ? "Title: '来自港口的消息' Content: '昨夜的风暴已经过去，码头也修好了。"
                                            "大家都很想念你，有空的时候记得回来看看。' "
                                          : "Title: 'News from the harbour' Content: 'The storm has passed and the "
                                            "pier is mended. Everyone misses you, so drop by when you can.' ";
        // The loop makes five mails while the ids used below run to 6, so one more must have
        // arrived before GetMail(6) is dereferenced.
        for (const char* state : {"", "ItemList { ItemType: 20002 Count: 500 }", "IsRead: 1",
                                  "IsRead: 1 IsReceived: 1 ItemList { ItemType: 20002 Count: 5 }", "IsRead: 1"})
            PrepareMail(words + state);
        Boot();
        Settle();
        OpenUI<MailUI>();
        Shoot<MailUI>();

        OpenUI<MailDetailUI>({*Role().GetMail(1)});
        Shoot<MailDetailUI>("plain");
        OpenUI<MailDetailUI>({*Role().GetMail(6)});
        Shoot<MailDetailUI>();
        CloseUI<MailDetailUI>();

        Role().DeleteMail({1, 2, 3, 4, 5, 6}, {});
        Tap<RewardsUI>("dialog/btn/Buttonbig");
        Shoot<MailUI>("empty", 1);
    });
}

TEST_F(Screenshots, SignInAndSettings)
{
    InBothLanguages([&] {
        PrepareVeteran("LoginDay: 2 BeginnerRewards: 1");
        Boot();
        OpenUI<SignUI>();
        Shoot<SignUI>();
        CloseUI<SignUI>();

        OpenUI<SettingUI>();
        Tap<SettingUI>("dialog/bot/text3/ButtonSwitch");
        Shoot<SettingUI>();
        Tap<SettingUI>("dialog/bot/text4/Dropdown");
        Shoot<SettingUI>("language");
    });
}

TEST_F(Screenshots, Rewards)
{
    InBothLanguages([&] {
        PrepareVeteran("Res { Gold: 2400 SkarvelCoin: 360 }");
        Boot();
        const ItemList items = {Parse<pb::StItemElem>("ItemType: 20001 Count: 60"),
                                Parse<pb::StItemElem>("ItemType: 20002 Count: 1500")};
        PetList pets;
        // The remainders by 8 and 11 first repeat together after 88 pets, so these 30 types all
        // differ: n = 7 gives 10808, n = 8 gives 10109 and n = 12 gives 10502.
        for (int n = 0; n < 30; ++n)
            pets.push_back(Parse<pb::Pet>(fmt::format("Type: {} Level: 1", 10101 + n % 8 * 100 + n % 11)));
        // The pets are a slice from the front, so petCount must not exceed the 30 made above.
        const auto show = [&](int petCount, const ItemList& fishes) {
            ShowRewards(items, {pets.begin(), pets.begin() + petCount}, "MAIL_REWARDS_TITLE", "MAIL_REWARDS_DES",
                        fishes);
        };

        show(30, {});
        Shoot<RewardsUI>("list", 1);
        show(17, {Parse<pb::StItemElem>("ItemType: 40002 Count: 3")});
        Shoot<RewardsUI>("grid", 1);
        show(1, {});
        Shoot<RewardsUI>("", 1);
        CloseUI<RewardsUI>();
        Shoot<ResAniUI>("", 0.25f);
    });
}
}
}

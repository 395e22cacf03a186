/*
 * Plays the sign-in dialog from the home screen and compares the day cards with the requests and
 * the record on the local server. The fixture opens the dialog through the home screen's day
 * button and folds the state of the cards into a string with one letter per day, so a whole board
 * is checked in one comparison.
 */
#include "Game/UI/SignUI.h"

#include "Game/Data/DataManager.h"
#include "Game/UI/LevelSelectedUI.h"
#include "Game/UI/RewardsUI.h"
#include "Support/Journey.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{
using testing::ElementsAre;

class SignIn : public Journey
{
protected:
    void Open()
    {
        Boot();
        Tap<LevelSelectedUI>("btnlist/day");
    }

    void TapDay(int day) { Tap<SignUI>(fmt::format("bg/{}/btn", day)); }

    /// A letter for each day: claimed, open, or waiting.
    std::string Days()
    {
        std::string days;
        for (int day = 1; day <= SignUI::DAYS; ++day)
        {
            // The "choose" mark is looked at first, so a card that showed both marks would count
            // as open.
            const Transform& card = At<SignUI>(fmt::format("bg/{}", day));
            days += card.Child("choose").IsActive() ? 'o' : card.Child("ed").IsActive() ? 'c' : 'w';
        }
        return days;
    }
};

TEST_F(SignIn, OnlyAReachedDayIsClaimed)
{
    PrepareVeteran("LoginDay: 2 BeginnerRewards: 1");
    Open();
    // LoginDay counts from zero here: with a value of 2 the third card is already open.
    EXPECT_EQ(Days(), "cooww");

    TapDay(1);
    TapDay(4);
    EXPECT_EQ(Toast(), Localize("EVENT_LOGIN_TIPS", 4));
    EXPECT_TRUE(Server().Received("BEGINNER_REWARD").empty());

    // The refused claim leaves the card open, so the same tap can go through the second time.
    Server().Refuse("BEGINNER_REWARD");
    TapDay(3);
    EXPECT_EQ(Toast(), Localize("TIPS_NETWORK_ERROR"));
    EXPECT_EQ(Days(), "cooww");

    TapDay(3);
    EXPECT_EQ(Days(), "cocww");
    // The card puts one character before its count, as in "X5", which the reward list leaves out.
    EXPECT_THAT(Texts<RewardsUI>("dialog/itemlist"), ElementsAre(TextOf<SignUI>("bg/3/num").substr(1)));
}

TEST_F(SignIn, FiveVisitsClaimEveryGift)
{
    PrepareVeteran();
    for (int day = 1; day <= SignUI::DAYS; ++day)
    {
        Launch([&] {
            Open();
            // On day 3 this builds "cc" + 'o' + "ww".
            EXPECT_EQ(Days(), std::string(day - 1, 'c') + 'o' + std::string(SignUI::DAYS - day, 'w'));
            TapDay(day);
            Tap<RewardsUI>("dialog/btn/Buttonbig");
            Tap<SignUI>("top/btn_close");
            EXPECT_FALSE(IsOpen<SignUI>());
        });
        PassTime(std::chrono::days(1));
    }
    EXPECT_THAT(ServerRole().beginnerrewards(), ElementsAre(1, 2, 3, 4, 5));
    Boot();
    EXPECT_FALSE(Shows<LevelSelectedUI>("btnlist/day"));
}

TEST_F(SignIn, TheLastDayPicturesWhatTheTableGives)
{
    PrepareVeteran();
    Open();
    const auto [type, count, isPet] = DataManager::Instance().GetSignRewardInfo(SignUI::DAYS);
    // The pet's type carries two numbers: 10203 would give PET_NAME_102 and PET_RARE_3.
    EXPECT_EQ(TextOf<SignUI>("bg/5/name"), Localize(fmt::format("PET_NAME_{}", type / 100)));
    EXPECT_EQ(TextOf<SignUI>("bg/5/rarity"), Localize(fmt::format("PET_RARE_{}", type % 100)));
    EXPECT_EQ(TextOf<SignUI>("bg/5/num"), fmt::format("X{}", count));
}
}
}

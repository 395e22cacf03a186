/*
 * Pictures the pet screen with a full list, the two pet dialogs, a merge by hand and a merge of
 * everything, and the screen without pets. The merge depends on the prepared record, whose types
 * and order decide what the first cells hold.
 */
#include "Support/Screenshots.h"

#include "Game/UI/MainUI.h"
#include "Game/UI/PetInfoUI2.h"
#include "Game/UI/PetUI.h"
#include "Game/UI/RewardsUI.h"

namespace Testing
{
namespace
{
TEST_F(Screenshots, Pets)
{
    InBothLanguages([&] {
        std::string role = "CurrentStage: 8 Items { ItemType: 40006 Count: 5 } Pets { Id: 1 Type: 10308 Level: 7 } ";
        int id = 1;
        // Pet 1 is in the string already, so the ids go on from 2 to 18. The types that occur
        // three times, 10803 and 10101, are there to be merged.
        for (const int type : {10805, 10204, 10803, 10803, 10803, 10711, 10602, 10602, 10503, 10402, 10401, 10401,
                               10101, 10101, 10101, 10104, 10201})
            role += fmt::format("Pets {{ Id: {} Type: {} Level: 1 }} ", ++id, type);
        // Pets 1 to 3 take the positions of the same number, which keeps 10308, 10805 and 10204 at
        // home no longer.
        for (int pos = 1; pos <= 3; ++pos)
            role += fmt::format("CurrentPets {{ Pos: {0} PetElem {{ Id: {0} }} }} ", pos);
        PrepareVeteran(role);
        Boot();
        Tap<MainUI>("tab/tabs/Pet");
        Shoot<PetUI>();

        const auto tapPet = [&](int index) { Tap<PetUI>(fmt::format("bot/com/List/Viewport/Content/#{}", index)); };
        tapPet(1);
        Shoot<PetInfoUI2>();
        Tap<PetInfoUI2>("dialog/top/btn_close");
        ShowPetInfo(10705, 0);
        Shoot<PetInfoUI>();
        Tap<PetInfoUI>("dialog/top/btn_close");

        Tap<PetUI>("bot/com/Switch");
        Shoot<PetUI>("merge");
        // With 10805 in the formation, the three pets of type 10803 are the highest left and fill
        // cells 0 to 2.
        tapPet(0);
        tapPet(1);
        Shoot<PetUI>("picking");
        tapPet(2);
        Tap<PetUI>("bot/com/Merge");
        Shoot<PetUI>("glowing", 0.3f);
        Shoot<PetUI>("flying", 0.5f);
        Tap<RewardsUI>("dialog/btn/Buttonbig");
        Tap<PetUI>("bot/com/AllMerge");
        Shoot<PetUI>("mergeAll", 0.5f);
    });
}

TEST_F(Screenshots, NoPets)
{
    InBothLanguages([&] {
        PrepareVeteran();
        Boot();
        Tap<MainUI>("tab/tabs/Pet");
        Shoot<PetUI>("empty");
    });
}
}
}

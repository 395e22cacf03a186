/*
 * Runs one typed line as a cheat on the player's record. The first word picks the branch, and each
 * branch reads the numbers it needs from the same stream, so words beyond those are ignored. An
 * unknown command ends in a thrown refusal.
 */
#include "LocalServer/Operations/Operations.h"

#include <sstream>

namespace LocalServer
{
/// The commands are `item TYPE COUNT`, `pet TYPE COUNT`, `mail ITEM COUNT`, `stage NUMBER` and `clean`.
void Admin(const Context& context, const pb::ADMIN& request, pb::ADMIN_RESULT&)
{
    constexpr int MAX_ITEMS = 1'000'000;
    constexpr int MAX_PETS = 100;
    Require(context.Options.AllowCheats, pb::NOT_TEST);

    std::istringstream words(request.cmd());
    std::string command;
    words >> command;
    // Each call takes the next word, so calls must follow the order of the command's words. A
    // missing word, text or an overflowing number fails the stream and the requirement.
    const auto number = [&words](int highest = std::numeric_limits<int>::max()) {
        int value = 0;
        Require(words >> value && value >= 1 && value <= highest);
        return value;
    };

    Player& player = context.Player;
    if (command == "item")
    {
        // Read in its own statement, as the order in which a call's arguments are evaluated is
        // unspecified.
        const int item = number();
        player.Grant(item, number(MAX_ITEMS));
    }
    else if (command == "pet")
    {
        const int type = number();
        Require(FindBy(context.Tables.Units, &Gameconfig::UnitBean::type, type));
        Require(FindBy(context.Tables.PetKinds, &Gameconfig::PetleveluptypeBean::pettype, PetKind(type)));
        player.GrantPets(type, number(MAX_PETS));
    }
    else if (command == "mail")
    {
        const int item = number();
        AddItem(*player.SendMail("A parcel", "Sent from the console.").mutable_itemlist(), item, number(MAX_ITEMS));
    }
    else if (command == "stage")
        player.Role().set_currentstage(number(static_cast<int>(context.Tables.Levels.size()) + 1));
    else if (command == "clean" || command == "bh:BubjvuzDrxj")  // The second is what the console's Clean button sends.
        player.Reset();
    else
        throw Refusal{pb::PARAM_ERR};
}
}

// DataManager's look-ups of the shop's products.
#include "Game/Data/DataManager.h"

#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Game/Data/TableRows.h"

#include "Gameconfig/iap.pb.h"

namespace Game::Data
{
using namespace Gameconfig;

const DataManager::Rows<SkarvelscoinBean>& DataManager::GetIapInfos() const
{
    return GetData<SkarvelscoinWarpBean>(IAP_INFO).skarvelscoinarray();
}

const SkarvelscoinBean& DataManager::GetIapInfo(int type) const
{
    return RequireRow(GetData<SkarvelscoinWarpBean>(IAP_INFO).skarvelscoinmap(), type, IAP_INFO);
}

int DataManager::GetIapType(std::string_view productid) const
{
    // Compares with the raw name in the table. A name that FixIapIdentifier has changed will not
    // match here.
    const auto* pack =
        ScanRows(GetIapInfos(), [&](const SkarvelscoinBean& row) { return row.identifier() == productid; });
    return pack ? pack->id() : 0;
}

std::vector<IapProduct> DataManager::GetPlatformIapList()
{
    // Both maps are rebuilt with the list. Without clearing them, a second call would report every
    // product as a duplicate. References from GetIapIdentifier end here too.
    _typeIndexToIdentifierMap.clear();
    _identifierToPriceMap.clear();

    std::vector<IapProduct> products;
    const auto add = [&](const auto& rows) {
        for (const auto& row : rows)
        {
            const std::string identifier = FixIapIdentifier(row.identifier());
            // The four tables share these maps, so both the id and the final name must be unique
            // across all of them, not just within one table.
            if (!_typeIndexToIdentifierMap.try_emplace(row.id(), identifier).second ||
                !_identifierToPriceMap.try_emplace(identifier, IapPrice{row.price(), row.cnyprice()}).second)
                throw Error("The shop has product {} or \"{}\" twice", row.id(), identifier);
            // The last field is set for a name that contains ".sub_". Renaming keeps everything
            // from the first dot on, so the mark survives it.
            products.push_back({row.id(), identifier, identifier.find(".sub_") != std::string::npos});
        }
    };
    add(GetIapInfos());
    add(GetData<FirstrechargeWarpBean>(FIRST_RECHARGE).firstrechargearray());
    add(GetData<LevelpacketWarpBean>("iap-Levelpacket").levelpacketarray());
    add(GetData<MonthlycardWarpBean>("iap-Monthlycard").monthlycardarray());
    return products;
}

std::string DataManager::FixIapIdentifier(const std::string& identifier) const
{
    if (identifier.empty() || Platform::IsAlipayVersion())
        return identifier;

    const std::string bundle = Envs::BundleIdentifier();
    // For a bundle id "com.example.game", the name "shop.pack.one" becomes "game.pack.one". A name
    // without a dot is replaced whole by "game", because the minimum turns "not found" into the
    // end of the text.
    const size_t firstPartEnd = std::min(identifier.find('.'), identifier.size());
    // If the bundle id has no dot, rfind gives npos, adding 1 wraps to 0, and the whole id is
    // used.
    return bundle.substr(bundle.rfind('.') + 1) + identifier.substr(firstPartEnd);
}

const std::string& DataManager::GetIapIdentifier(int typeIndex) const
{
    // The map is filled only by GetPlatformIapList, so that must have run first.
    return RequireRow(_typeIndexToIdentifierMap, typeIndex, "the product list");
}

IapPrice DataManager::GetIapPrice(const std::string& identifier) const
{
    // Expects the final name, as GetIapIdentifier returns it, not the table's own.
    const auto found = _identifierToPriceMap.find(identifier);
    return found == _identifierToPriceMap.end() ? IapPrice() : found->second;
}

const FirstrechargeBean* DataManager::GetFirstRecharge() const
{
    // The table may hold several packs; the show field marks the one on offer, and with none
    // marked the result is null.
    return ScanRows(GetData<FirstrechargeWarpBean>(FIRST_RECHARGE).firstrechargearray(),
                    [](const FirstrechargeBean& pack) { return pack.show() == 1; });
}
}

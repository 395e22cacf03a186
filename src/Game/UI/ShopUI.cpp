/*
 * Builds the shop's list from three kinds of row: titles, the gacha and lines of packs. `OnCreate`
 * binds each row name to its cell type, and these are the names that `Refresh` uses when it
 * rebuilds the list.
 */
#include "Game/UI/ShopUI.h"

#include "Game/Data/DataManager.h"
#include "Game/UI/ShopCells.h"

#include "Gameconfig/iap.pb.h"

namespace Game
{
void ShopUI::View::OnCreate()
{
    _listView.SampleChildren();
    _listView.Bind<TitleItem, std::string>("title", [](int, TitleItem& cell, const auto& text) { cell.Refresh(text); });
    _listView.Bind<LotteryItem>("lottery", [](int, LotteryItem& cell) { cell.Refresh(); });
    _listView.Bind<LineItem, LineItem::Packs>("line",
                                              [](int, LineItem& cell, const auto& packs) { cell.Refresh(packs); });
}

void ShopUI::View::Refresh()
{
    _listView.Clear();
    _listView.Add("title", Localize("IAP_GACHA_TITLE"));
    _listView.Add("lottery");
    _listView.Add("title", Localize("IAP_SKARVEL_COIN_TITLE"));

    const auto& packs = DataManager::Instance().GetIapInfos();
    for (auto pack = packs.begin(); pack != packs.end();)
    {
        LineItem::Packs line{};
        // The inner loop moves the iterator on. Seven packs give lines of 3, 3 and 1, the last
        // with two nulls.
        for (const SkarvelscoinBean*& place : line)
            if (pack != packs.end())
                place = &*pack++;
        _listView.Add("line", line);
    }
    _listView.GotoTop();
}
}

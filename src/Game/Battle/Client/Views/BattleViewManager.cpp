/*
 * Answers a request from the free stack of that name, else from a cached template, else by an
 * asynchronous load that fills the cache. `_views` owns every view made here, and the free stacks
 * only point to them.
 */
#include "Game/Battle/Client/Views/BattleViewManager.h"

#include "Engine/Core/Ranges.h"
#include "Frameworks/Velkor/ABSystem/ABManager.h"
#include "Frameworks/Velkor/Pool/RecycleRoot.h"

namespace Game
{
BattleViewManager& BattleViewManager::Instance()
{
    static auto* const INSTANCE = new BattleViewManager;
    return *INSTANCE;
}

void BattleViewManager::RecycleView(BattleClientView& view)
{
    if (!_recycleRoot)
        _recycleRoot = RecycleRoot::Create("ViewRecycle");

    std::vector<BattleClientView*>& free = _viewCaches[view.Name()];
    // Pushed twice, one view would be handed to two owners.
    if (!Contains(free, &view))
        free.push_back(&view);
    view.Root().SetParent(_recycleRoot.Get());
}

void BattleViewManager::Load(const BattleViewInfo& info, Wrap wrap, std::function<void(BattleClientView&)> callback)
{
    if (std::vector<BattleClientView*>& free = _viewCaches[info.Name]; !free.empty())
    {
        BattleClientView& view = *free.back();
        // Off the stack before the callback runs, since the callback may dispose the view and so
        // push it again.
        free.pop_back();
        view.OnResume();
        return callback(view);
    }
    if (_prefabCaches.contains(info.Name))
        return callback(Instantiate(info, wrap));

    const auto onLoaded = [this, info, wrap, callback = std::move(callback)](AssetPtr<Template> prefab) {
        if (!prefab)
            throw Error("There is no template {} in {}", info.PrefabName, info.AssetBundleName);
        // Two requests may be loading the same name at once. `emplace` keeps the first template,
        // and both callbacks get a view made from it.
        _prefabCaches.emplace(info.Name, std::move(prefab));
        callback(Instantiate(info, wrap));
    };
    ABManager::Instance().LoadAssetAsync<Template>(info.AssetBundleName, info.PrefabName, onLoaded);
}

BattleClientView& BattleViewManager::Instantiate(const BattleViewInfo& info, Wrap wrap)
{
    return *_views.emplace_back(wrap(_prefabCaches.at(info.Name)->Instantiate(), info));
}
}

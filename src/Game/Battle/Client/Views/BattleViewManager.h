#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Battle/Client/Views/BattleClientView.h"

#include <unordered_map>

namespace Game
{
/// Loads each view's template once, owns every view, and keeps the disposed ones for the next request.
class BattleViewManager
{
public:
    [[nodiscard]] static BattleViewManager& Instance();

    /// Hands a view to `callback`, with `id`: within this call, or some frames later when its template is still to be
    /// loaded. The callback parents and places the view, or disposes it if it is no longer wanted. A name is always
    /// loaded with the same class.
    template <std::derived_from<BattleClientView> T>
    void LoadView(const BattleViewInfo& info, int id, std::function<void(int id, T& view)> callback)
    {
        const auto wrap = [](SceneObject& object, const BattleViewInfo& info) -> std::unique_ptr<BattleClientView> {
            return std::make_unique<T>(object, info);
        };
        Load(info, wrap,
             [id, callback = std::move(callback)](BattleClientView& view) { callback(id, dynamic_cast<T&>(view)); });
    }

    /// A view that is free already is ignored.
    void RecycleView(BattleClientView& view);

private:
    using Wrap = std::unique_ptr<BattleClientView> (*)(SceneObject&, const BattleViewInfo&);

    BattleViewManager() = default;

    void Load(const BattleViewInfo& info, Wrap wrap, std::function<void(BattleClientView&)> callback);
    BattleClientView& Instantiate(const BattleViewInfo& info, Wrap wrap);

    Ref<Transform> _recycleRoot;
    std::unordered_map<std::string, AssetPtr<Template>> _prefabCaches;
    std::unordered_map<std::string, std::vector<BattleClientView*>> _viewCaches;  ///< The free, the latest last.
    std::vector<std::unique_ptr<BattleClientView>> _views;
};
}

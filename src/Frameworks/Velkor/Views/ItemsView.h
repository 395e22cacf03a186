#pragma once

#include "Frameworks/Velkor/Views/CellView.h"

namespace Velkor::UI
{
/// A short row of cells, each made and filled as it is added. The object's own layout arranges them.
class ItemsView final : public CellView
{
public:
    using CellView::CellView;

    /// `Bind<ItemView, StItemElem>("Item", refresh)`. A row without data is refreshed with an empty `K`.
    template <std::derived_from<BaseCell> T, std::default_initializable K>
    void Bind(const std::string& name, RefreshWithData<T, K> refresh)
    {
        BindCell<T>(name, [this, refresh](int index, T& cell, const Boxed& data) {
            if (refresh)
                refresh(index, cell, data.IsNone() ? K() : Unbox<K>(data));
        });
    }

    void Add(const std::string& name, Boxed data = {});
    void Clear();

private:
    [[nodiscard]] Transform& Container() const override { return GetTransform(); }
    [[nodiscard]] SampleCell MeasureChild(const Transform& child) const override;
    void PrepareCopy(SceneObject& copy, const SampleCell& sample) const override;
    void OnUpdate() override;

    std::vector<CellInfo> _cells;
};
}

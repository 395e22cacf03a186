#pragma once

#include "Frameworks/Velkor/UI/BaseGroupView.h"
#include "Frameworks/Velkor/Views/BaseCell.h"
#include "Frameworks/Velkor/_Common/Args.h"

#include <map>

namespace Velkor::UI
{
struct SampleCell
{
    Ref<const SceneObject> Blueprint;
    float Size = 0;   ///< Along a list's scroll axis.
    float Scale = 0;  ///< Only an items view applies it.
};

struct CellAdapter
{
    std::function<std::unique_ptr<BaseCell>(SceneObject&)> Creator;
    std::function<void(int index, BaseCell&, const Boxed& data)> Refresh;
    std::function<void(BaseCell&)> Recycle;  ///< Before the cell's `Dispose`.
};

/// One row.
struct CellInfo
{
    int Id = 0;
    std::string Name;  ///< Of its template.
    Boxed Data;
    float Offset = 0;  ///< From the content's leading edge to the row's.
    float Size = 0;
    float ForceSize = 0;
    BaseCell* Item = nullptr;  ///< While the row is shown.
};

/// What the list and the items view share: named templates, the cell classes bound to them, and the parked cells.
/// Collect the templates, bind each name, then add rows.
class CellView : public BaseGroupView
{
public:
    using BaseGroupView::BaseGroupView;

    /// Makes each child of the cell container a template, and deactivates it. The first of a name wins.
    void SampleChildren();

    /// Makes each item of the container's `BlueprintList` a template.
    void SampleBlueprints();

protected:
    template <class T, class K>
    using RefreshWithData = std::function<void(int index, T& cell, const K& data)>;

    [[nodiscard]] virtual Transform& Container() const = 0;

    /// The size and scale of a template that is a child of the container.
    [[nodiscard]] virtual SampleCell MeasureChild(const Transform& child) const = 0;
    [[nodiscard]] virtual float MeasureBlueprint(const SceneObject& /*blueprint*/) const { return 0; }
    virtual void PrepareCopy(SceneObject& /*copy*/, const SampleCell& /*sample*/) const {}

    /// A name that is no template is ignored.
    template <std::derived_from<BaseCell> T, class Refresh>
    void BindCell(const std::string& name, Refresh refresh, std::function<void(T&)> recycle = {})
    {
        if (!_samples.contains(name))
            return;
        _adapters[name] = {
            [](SceneObject& object) { return std::make_unique<T>(object); },
            [refresh](int index, BaseCell& cell, const Boxed& data) { refresh(index, dynamic_cast<T&>(cell), data); },
            [recycle](BaseCell& cell) { Invoke(recycle, dynamic_cast<T&>(cell)); }};
    }

    template <class K>
    [[nodiscard]] const K& Unbox(const Boxed& data) const
    {
        if (const K* value = data.As<K>())
            return *value;
        ThrowWrongData(data, TypeName(typeid(K)));
    }

    [[noreturn]] void ThrowWrongData(const Boxed& data, std::string_view wanted) const;

    /// False when there is a template of that name already.
    bool AddSample(const std::string& name, SampleCell sample);
    [[nodiscard]] const SampleCell& GetSample(const std::string& name) const;

    /// The most recently parked cell of that name, or else a new one, as the container's last child.
    BaseCell& CreateItem(const std::string& name);
    void RecycleItem(const std::string& name, BaseCell& item);
    void RefreshItem(const std::string& name, int index, BaseCell& item, const Boxed& data) const;

private:
    std::map<std::string, SampleCell> _samples;
    std::map<std::string, CellAdapter> _adapters;
    std::map<std::string, std::vector<BaseCell*>> _caches;
    std::vector<std::unique_ptr<BaseCell>> _madeCells;
    Ref<Transform> _recycleRoot;
};
}

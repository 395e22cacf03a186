/*
 * Turns named templates into cells and keeps cells for reuse. Templates and their bindings sit in
 * two maps keyed by name; creating a cell needs the name in both. A cell then cycles between being
 * created, refreshed and parked, and the view owns it throughout, while rows and caches hold bare
 * pointers.
 */
#include "Frameworks/Velkor/Views/CellView.h"

#include "Frameworks/Velkor/Components/BlueprintList.h"
#include "Frameworks/Velkor/Pool/RecycleRoot.h"

namespace Velkor::UI
{
namespace
{
[[noreturn]] void ThrowNoSample(const std::string& name)
{
    throw Error("Sample not found: {}", name);
}
}

void CellView::SampleChildren()
{
    for (const Transform* child : std::vector(Container().Children()))
        if (AddSample(child->Name(), MeasureChild(*child)))
            child->SetActive(false);
}

void CellView::SampleBlueprints()
{
    for (const BlueprintPair& item : Container().Get<BlueprintList>().Items)
        AddSample(item.Name, {item.Blueprint->Root(), MeasureBlueprint(item.Blueprint->Root()), item.Scale});
}

void CellView::ThrowWrongData(const Boxed& data, std::string_view wanted) const
{
    throw Error("A row of {} has {} as its data, where its binding takes {}", GetSceneObject().Path(), data.Kind(),
                wanted);
}

bool CellView::AddSample(const std::string& name, SampleCell sample)
{
    // An existing entry stays untouched, so sampling order decides which of two templates with one
    // name is used.
    return _samples.try_emplace(name, std::move(sample)).second;
}

const SampleCell& CellView::GetSample(const std::string& name) const
{
    const auto found = _samples.find(name);
    if (found == _samples.end())
        ThrowNoSample(name);
    return found->second;
}

BaseCell& CellView::CreateItem(const std::string& name)
{
    if (std::vector<BaseCell*>& parked = _caches[name]; !parked.empty())
    {
        BaseCell& cell = *parked.back();
        parked.pop_back();
        // A parked cell was scaled, activated and inserted when it was made, so it only needs its
        // parent back. It still has to be refreshed by the caller.
        cell.GetTransform().SetParent(&Container());
        return cell;
    }

    // A template that was sampled but never bound has no adapter, and ends in the same error as an
    // unknown name.
    const auto adapter = _adapters.find(name);
    if (adapter == _adapters.end())
        ThrowNoSample(name);
    const SampleCell& sample = GetSample(name);
    SceneObject& copy = sample.Blueprint->Instantiate(&Container());
    PrepareCopy(copy, sample);
    copy.SetActive(true);
    copy.Name = name;
    InsertChild(copy.GetTransform());
    // The cell is held by pointer, so the returned reference stays valid when the vector grows.
    return *_madeCells.emplace_back(adapter->second.Creator(copy));
}

void CellView::RecycleItem(const std::string& name, BaseCell& item)
{
    if (!_recycleRoot)
        _recycleRoot = RecycleRoot::Create("ViewRecycle");
    // The callback runs while the cell still has its content and its place in the container;
    // Dispose and parking come after.
    Invoke(_adapters.at(name).Recycle, item);
    item.Dispose();
    _caches[name].push_back(&item);
    item.GetTransform().SetParent(_recycleRoot.Get());
}

void CellView::RefreshItem(const std::string& name, int index, BaseCell& item, const Boxed& data) const
{
    Invoke(_adapters.at(name).Refresh, index, item, data);
}
}

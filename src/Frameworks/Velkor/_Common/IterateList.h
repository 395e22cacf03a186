#pragma once

#include "Frameworks/Velkor/_Common/IIterate.h"

#include <vector>

namespace Velkor
{
/// A list that may be changed while it is walked. Changes wait in queues, which are applied before and after every
/// pass, removals first. With a `shared_ptr` as `Pointer` the list keeps an item alive until it has really left.
template <class T, class Pointer = T*>
class IterateList
{
public:
    virtual ~IterateList() = default;

    void Add(Pointer item) { _adds.push_back(std::move(item)); }

    template <class Range>
    void AddRange(const Range& items)
    {
        for (const auto& item : items)
            _adds.push_back(item);
    }

    /// Takes away one live occurrence. An addition that is still queued is not affected.
    void Remove(Pointer item) { _removes.push_back(std::move(item)); }

    /// Undoes the latest `Add` of the item, whether or not it has been applied yet.
    void Withdraw(Pointer item)
    {
        if (!EraseFirst(_adds, item))
            Remove(std::move(item));
    }

    /// Only what is added after this call remains.
    void Clean()
    {
        _adds.clear();
        _removes.insert(_removes.end(), _items.begin(), _items.end());
    }

    void Iterate(const std::function<void(const Pointer&)>& onIterate = {})
    {
        Pass([&](const Pointer& item) {
            item->Iterate({});
            if (onIterate)
                onIterate(item);
        });
    }

    virtual void Dispose()
    {
        ProcessQueues();
        for (const Pointer& item : std::exchange(_items, {}))
            item->Dispose();
    }

protected:
    template <class Step>
    void Pass(const Step& step)
    {
        ProcessQueues();
        for (size_t i = 0; i < _items.size(); ++i)
            step(_items[i]);
        ProcessQueues();
    }

private:
    static bool EraseFirst(std::vector<Pointer>& items, const Pointer& item)
    {
        const auto found = std::ranges::find(items, item);
        if (found == items.end())
            return false;
        items.erase(found);
        return true;
    }

    void ProcessQueues()
    {
        ProcessRemove();
        ProcessInsert();
    }

    void ProcessRemove()
    {
        for (const Pointer& item : _removes)
            EraseFirst(_items, item);
        _removes.clear();
    }

    void ProcessInsert()
    {
        std::ranges::move(_adds, std::back_inserter(_items));
        _adds.clear();
    }

    std::vector<Pointer> _items;
    std::vector<Pointer> _adds;
    std::vector<Pointer> _removes;
};

template <class T, class Pointer = T*>
class UpdateList : public IterateList<T, Pointer>
{
public:
    void Update()
    {
        this->Pass([](const Pointer& item) { item->Update(); });
    }
};

template <class T, class Pointer = T*>
class LateUpdateList : public UpdateList<T, Pointer>
{
public:
    void LateUpdate()
    {
        this->Pass([](const Pointer& item) { item->LateUpdate(); });
    }
};
}

/*
 * Sums up several archives as one progress value and one done flag, and keeps them from closing
 * while the group is in use.
 */
#include "Frameworks/Velkor/ABSystem/ABGroup.h"

namespace Velkor::ABSystem
{
void ABGroup::AddItem(std::shared_ptr<ABItem> item)
{
    ++item->_pendingGroups;
    _items.push_back(std::move(item));
}

void ABGroup::Update()
{
    float sum = 0;
    for (const auto& item : _items)
        sum += item->Progress();
    // A plain average, whatever the archives' sizes. It needs at least one item, which
    // StartRequest ensures because GroupOf ends with the archive itself.
    _progress = sum / static_cast<float>(_items.size());
    _isDone = std::ranges::all_of(_items, &ABItem::IsDone);
}

void ABGroup::OnRecycle(bool /*success*/)
{
    // Gives back what AddItem took; until then ABItem::Update will not close the archive.
    for (const auto& item : _items)
        --item->_pendingGroups;
    _items.clear();
    _progress = 0;
    _isDone = false;
}
}

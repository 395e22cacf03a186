/*
 * Keeps one tab of a group selected. `OnCreate` builds the tabs from the child objects, and a
 * click then goes through `OnClick`, which reports a locked tab and passes any other to `Select`.
 */
#include "Frameworks/Velkor/Views/TabView.h"

namespace Velkor::UI
{
TabView::Item::Item(SceneObject& sceneObject) : BaseBehaviour(sceneObject)
{
    SetLock(false);
}

void TabView::Item::SetSelected(bool selected)
{
    _active->SetActive(selected);
    _inactive->SetActive(!selected);
}

void TabView::Item::SetLock(bool isLock)
{
    _isLock = isLock;
    if (_lock)
        _lock->SetActive(isLock);
}

void TabView::OnCreate()
{
    for (const Transform* child : GetTransform().Children())
    {
        // A map's entries stay where they are when others are added, so `_current` can point into
        // it.
        const auto [entry, isNew] = _items.try_emplace(child->Name(), child->Owner());
        if (!isNew)
            throw Error("{} has two tabs named \"{}\"", GetSceneObject().Path(), child->Name());

        Item& item = entry->second;
        if (!_current)
            _current = &item;
        item.SetSelected(&item == _current);
        item.SetOnClick([this, clicked = Ref(item)] {
            if (clicked)
                OnClick(*clicked);
        });
    }
}

void TabView::OnClick(const Item& item)
{
    if (item.IsLock())
        Invoke(_onLock, item.Name());
    else
        Select(item.Name());
}

void TabView::SetLock(std::string_view name, bool isLock)
{
    if (const auto found = _items.find(name); found != _items.end())
        found->second.SetLock(isLock);
}

void TabView::Select(std::string_view name, bool force)
{
    const auto found = _items.find(name);
    if (found == _items.end() || (&found->second == _current && !force))
        return;
    // `_current` is not null here: a name was found, so `OnCreate` has made at least one tab and
    // selected the first.
    _current->SetSelected(false);
    _current = &found->second;
    _current->SetSelected(true);
    // Comes last, so that a callback which asks for `GetCurrent` gets the new tab.
    Invoke(_onChange, found->first);
}
}

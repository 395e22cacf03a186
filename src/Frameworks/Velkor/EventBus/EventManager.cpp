/*
 * Keeps a handler list for each event class and calls it inside the trigger. A delivery holds its
 * list, and `Edit` copies a list that is held before changing it.
 */
#include "Frameworks/Velkor/EventBus/EventManager.h"

namespace Frameworks::Velkor::EventBus
{
EventManager& EventManager::Instance()
{
    // Never deleted, so it can still be used while other statics are destroyed at exit.
    static auto* const INSTANCE = new EventManager;
    return *INSTANCE;
}

void EventManager::Combine(std::type_index type, Handler handler)
{
    Edit(type).push_back(std::move(handler));
}

void EventManager::Remove(std::type_index type, const Identity& id)
{
    Handlers& handlers = Edit(type);
    const auto last = std::ranges::find(handlers.rbegin(), handlers.rend(), id, &Handler::Id);
    // A reverse iterator's base lies one past its element, hence the step back.
    if (last != handlers.rend())
        handlers.erase(std::prev(last.base()));
}

void EventManager::Deliver(std::type_index type, const IEvent& event) const
{
    const auto found = _events.find(type);
    if (found == _events.end())
        return;
    const std::shared_ptr<const Handlers> snapshot = found->second;
    for (const Handler& handler : *snapshot)
        handler.Call(event);
}

EventManager::Handlers& EventManager::Edit(std::type_index type)
{
    std::shared_ptr<Handlers>& handlers = _events[type];
    // A new entry is null with a count of 0 and gets an empty list; a count above 1 means that a
    // delivery holds it.
    if (handlers.use_count() != 1)
        handlers = std::make_shared<Handlers>(handlers ? *handlers : Handlers());
    return *handlers;
}
}

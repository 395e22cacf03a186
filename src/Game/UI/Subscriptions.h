#pragma once

#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Common.h"

namespace Game
{
/// The events that a screen or a cell listens to, with one handler for each. So a screen that is shown again while it
/// is open still hears each event once.
class Subscriptions
{
public:
    /// Takes the place of an earlier handler of that event.
    template <class Event, class Class, class Member>
    void Add(std::type_identity_t<Class>* target, Member Class::*member)
    {
        const auto cancel = [target, member] { EventManager::Instance().Unregister<Event>(target, member); };
        Invoke(std::exchange(_cancels[typeid(Event)], cancel));
        EventManager::Instance().Register<Event>(target, member);
    }

    void Clear()
    {
        for (const auto& [event, cancel] : std::exchange(_cancels, {}))
            cancel();
    }

private:
    std::unordered_map<std::type_index, Action> _cancels;
};
}

#pragma once

#include "Frameworks/Velkor/EventBus/BaseEvent.h"

#include <array>
#include <bit>
#include <typeindex>
#include <unordered_map>

namespace Frameworks::Velkor::EventBus
{
/// Delivers events at once to the handlers of their exact class, in registration order.
///
///     EventManager::Instance().Register<DeleteMailEvent>(this, &MailUI::OnDeleteMail);
///
/// A handler is an object and a member function that takes the event or nothing. A scene component, behaviour or screen
/// that has been destroyed is passed over; any other object must unregister before it goes.
class EventManager
{
public:
    [[nodiscard]] static EventManager& Instance();

    /// A handler that is registered twice is called twice.
    template <std::derived_from<IEvent> T, class Class, class Member>
    void Register(std::type_identity_t<Class>* target, Member Class::*member)
    {
        const auto call = [weak = Watch(target), member]([[maybe_unused]] const IEvent& event) {
            if (!weak)
                return;
            if constexpr (std::invocable<decltype(member), Class&>)
                std::invoke(member, *weak);
            else
                std::invoke(member, *weak, static_cast<const T&>(event));
        };
        Combine(typeid(T), {Identify(target, member), call});
    }

    /// Takes away the latest registration, if there is one.
    template <std::derived_from<IEvent> T, class Class, class Member>
    void Unregister(std::type_identity_t<Class>* target, Member Class::*member)
    {
        Remove(typeid(T), Identify(target, member));
    }

    /// Calls the handlers that are registered now, whatever they register or unregister meanwhile.
    template <std::derived_from<IEvent> T>
    void Trigger(const T& eventData = {}) const
    {
        Deliver(typeid(T), eventData);
    }

private:
    using MemberBytes = std::array<std::byte, sizeof(void (IEvent::*)())>;
    using Identity = std::pair<const void*, MemberBytes>;

    struct Handler
    {
        Identity Id;
        std::function<void(const IEvent&)> Call;
    };

    using Handlers = std::vector<Handler>;

    template <class Member>
    static Identity Identify(const void* target, Member member)
    {
        return {target, std::bit_cast<MemberBytes>(member)};
    }

    template <class Class>
    static auto Watch(Class* target)
    {
        if constexpr (std::derived_from<Class, Engine::Referable>)
            return Engine::Ref<Class>(target);
        else
            return target;
    }

    void Combine(std::type_index type, Handler handler);
    void Remove(std::type_index type, const Identity& id);
    void Deliver(std::type_index type, const IEvent& event) const;

    /// The list of `type`, to be changed. A delivery that is under way keeps the one that it began with.
    Handlers& Edit(std::type_index type);

    std::unordered_map<std::type_index, std::shared_ptr<Handlers>> _events;
};
}

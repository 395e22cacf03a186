#pragma once

#include "Frameworks/Velkor/_Common/Args.h"

#include <optional>

namespace Velkor
{
/// What a class has chosen to tell about itself. The language keeps no such record, so each lists its own:
///
///     ReflectionUtils::Register("Velkor.Counter").Add("Reset", &Counter::Reset).Add("Step", &Counter::Step);
class ReflectedType
{
public:
    enum class MemberKind
    {
        Named,  ///< Known only by its name and attributes.
        StaticMethod,
        Method,
        Field,
    };

    struct Member
    {
        std::string Name;
        MemberKind Kind = MemberKind::Named;
        std::vector<Boxed> Attributes;

        /// `instance` is a pointer to the object. A field takes its new value as the one parameter.
        std::function<Boxed(const Boxed& instance, const Args& params)> Invoke;
    };

    ReflectedType& AddNamed(std::string name, std::vector<Boxed> attributes = {})
    {
        return Append({std::move(name), MemberKind::Named, std::move(attributes)});
    }

    template <class Result, class... Params>
    ReflectedType& Add(std::string name, Result (*function)(Params...), std::vector<Boxed> attributes = {})
    {
        const auto invoke = [function](const Boxed&, const Args& params) { return Apply<Params...>(function, params); };
        return Append({std::move(name), MemberKind::StaticMethod, std::move(attributes), invoke});
    }

    template <class Class, class Result, class... Params, bool NOEXCEPT>
    ReflectedType& Add(std::string name, Result (Class::*method)(Params...) noexcept(NOEXCEPT),
                       std::vector<Boxed> attributes = {})
    {
        return Append(
            {std::move(name), MemberKind::Method, std::move(attributes), OnInstance<Class, Params...>(method)});
    }

    template <class Class, class Result, class... Params, bool NOEXCEPT>
    ReflectedType& Add(std::string name, Result (Class::*method)(Params...) const noexcept(NOEXCEPT),
                       std::vector<Boxed> attributes = {})
    {
        return Append(
            {std::move(name), MemberKind::Method, std::move(attributes), OnInstance<Class, Params...>(method)});
    }

    template <class Class, std::copyable Value>
    ReflectedType& Add(std::string name, Value Class::*field, std::vector<Boxed> attributes = {})
    {
        const auto set = [field](Class* object, const Value& value) { object->*field = value; };
        return Append({std::move(name), MemberKind::Field, std::move(attributes), OnInstance<Class, Value>(set)});
    }

    std::string FullName;
    std::vector<Boxed> Attributes;
    std::vector<Member> Members;  ///< In the order in which they were added.

private:
    ReflectedType& Append(Member member)
    {
        Members.push_back(std::move(member));
        return *this;
    }

    template <class Class, class... Params, class Function>
    static auto OnInstance(Function function)
    {
        return [function](const Boxed& instance, const Args& params) {
            return Apply<Params...>(std::bind_front(function, Args{instance}.Get<Class*>(0)), params);
        };
    }

    template <class... Params, class Function>
    static Boxed Apply(const Function& function, const Args& params)
    {
        if (params.Size() != sizeof...(Params))
            throw Error("The call takes {} parameters, not {}", sizeof...(Params), params.Size());

        const auto call = [&]<size_t... I>(std::index_sequence<I...>)
        {
            return function(params.Get<std::decay_t<Params>>(I)...);
        };
        const std::index_sequence_for<Params...> positions;
        if constexpr (std::is_void_v<decltype(call(positions))>)
            return call(positions), Boxed();
        else
            return call(positions);
    }
};

/// The registry of reflected types. A call of a member that there is not does nothing and gives none.
class ReflectionUtils
{
public:
    /// The record of that name, made on first use. It lasts for the whole run.
    static ReflectedType& Register(std::string fullName);

    [[nodiscard]] static std::vector<const ReflectedType*> GetTypes(
        const std::function<bool(const ReflectedType&)>& condition);
    [[nodiscard]] static const ReflectedType* GetType(std::string_view name);

    static Boxed CallStatic(const ReflectedType& type, std::string_view name, const Args& params = {});

    /// Calls the `index`-th overload, from 0.
    static Boxed CallStatic(const ReflectedType& type, std::string_view name, int index, const Args& params);

    /// `instance` is a pointer to the object.
    static Boxed Call(const ReflectedType& type, const Boxed& instance, std::string_view name, const Args& params = {});
    static void SetField(const ReflectedType& type, const Boxed& instance, std::string_view name, const Boxed& value);
};
}

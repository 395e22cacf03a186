#include "Frameworks/Velkor.Behaviours/ReflectionUtils.h"

#include <deque>

namespace Velkor
{
namespace
{
using MemberKind = ReflectedType::MemberKind;

std::deque<ReflectedType>& Types()
{
    static std::deque<ReflectedType> types;
    return types;
}

ReflectedType* FindType(std::string_view name)
{
    const auto found = std::ranges::find(Types(), name, &ReflectedType::FullName);
    return found == Types().end() ? nullptr : &*found;
}

Boxed InvokeMember(const ReflectedType& type, MemberKind kind, std::string_view name, int index, const Boxed& instance,
                   const Args& params)
{
    for (const ReflectedType::Member& member : type.Members)
        if (member.Kind == kind && member.Name == name && index-- == 0)
            return member.Invoke(instance, params);
    return {};
}
}

ReflectedType& ReflectionUtils::Register(std::string fullName)
{
    ReflectedType* known = FindType(fullName);
    return known ? *known : Types().emplace_back(ReflectedType{std::move(fullName)});
}

std::vector<const ReflectedType*> ReflectionUtils::GetTypes(const std::function<bool(const ReflectedType&)>& condition)
{
    std::vector<const ReflectedType*> types;
    for (const ReflectedType& type : Types())
        if (condition(type))
            types.push_back(&type);
    return types;
}

const ReflectedType* ReflectionUtils::GetType(std::string_view name)
{
    return FindType(name);
}

Boxed ReflectionUtils::CallStatic(const ReflectedType& type, std::string_view name, const Args& params)
{
    return CallStatic(type, name, 0, params);
}

Boxed ReflectionUtils::CallStatic(const ReflectedType& type, std::string_view name, int index, const Args& params)
{
    return InvokeMember(type, MemberKind::StaticMethod, name, index, {}, params);
}

Boxed ReflectionUtils::Call(const ReflectedType& type, const Boxed& instance, std::string_view name, const Args& params)
{
    return InvokeMember(type, MemberKind::Method, name, 0, instance, params);
}

void ReflectionUtils::SetField(const ReflectedType& type, const Boxed& instance, std::string_view name,
                               const Boxed& value)
{
    InvokeMember(type, MemberKind::Field, name, 0, instance, {value});
}
}

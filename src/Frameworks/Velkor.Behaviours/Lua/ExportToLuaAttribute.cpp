#include "Frameworks/Velkor.Behaviours/Lua/ExportToLuaAttribute.h"

namespace Velkor
{
namespace
{
template <class T>
const T* FindAttribute(const std::vector<Boxed>& attributes)
{
    for (const Boxed& attribute : attributes)
        if (const T* match = attribute.As<T>())
            return match;
    return nullptr;
}

bool IsExported(const ReflectedType& type)
{
    return FindAttribute<ExportToLuaAttribute>(type.Attributes) != nullptr;
}
}

void ExportToLuaAttribute::Mark(std::string fullName, std::initializer_list<std::string_view> members) const
{
    ReflectedType& type = ReflectionUtils::Register(std::move(fullName));
    if (IsExported(type))
        return;
    type.Attributes.emplace_back(*this);
    for (const std::string_view member : members)
        type.AddNamed(std::string(member), {ExportMemberToLuaAttribute()});
}

std::vector<ExportToLuaAttribute> ExportToLuaAttribute::GetTypes()
{
    std::vector<ExportToLuaAttribute> marks;
    for (const ReflectedType* type : ReflectionUtils::GetTypes(IsExported))
        marks.emplace_back(*FindAttribute<ExportToLuaAttribute>(type->Attributes)).Type = type;
    return marks;
}

std::vector<const ReflectedType::Member*> ExportMemberToLuaAttribute::GetMembers(const ReflectedType& type)
{
    std::vector<const ReflectedType::Member*> members;
    if (IsExported(type))
        for (const ReflectedType::Member& member : type.Members)
            if (FindAttribute<ExportMemberToLuaAttribute>(member.Attributes))
                members.push_back(&member);
    return members;
}
}

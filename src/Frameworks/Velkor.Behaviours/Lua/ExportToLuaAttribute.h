#pragma once

#include "Frameworks/Velkor.Behaviours/ReflectionUtils.h"

namespace Velkor
{
/// Marks a reflected type for export to a script binding.
struct ExportToLuaAttribute
{
    bool ExportConstructors = false;
    bool ExportExtensions = false;
    bool ExportEvents = false;
    const ReflectedType* Type = nullptr;  ///< Filled in by `GetTypes`.

    /// Registers a type with this mark, and with a mark on each of the named members. A second call changes nothing.
    void Mark(std::string fullName, std::initializer_list<std::string_view> members = {}) const;

    /// The mark of every type that has one.
    [[nodiscard]] static std::vector<ExportToLuaAttribute> GetTypes();
};

struct ExportMemberToLuaAttribute
{
    /// The members that have this mark; none when the type itself is not marked.
    [[nodiscard]] static std::vector<const ReflectedType::Member*> GetMembers(const ReflectedType& type);
};

/// Marks a member that a binding is to leave out.
struct NotExportMemberToLuaAttribute
{
};
}

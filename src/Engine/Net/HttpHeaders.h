#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{
/// Header fields in order. Names compare without regard to case.
class HttpHeaders
{
public:
    using Field = std::pair<std::string, std::string>;

    /// Replaces the field of that name. Throws for a name that is no token and for a value with a line break.
    void Set(std::string_view name, std::string_view value);

    /// Takes one line of an answer's head, keeping earlier fields of the same name.
    void AddLine(std::string_view line);

    /// The first value; empty when there is none.
    [[nodiscard]] std::string Get(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> GetAll(std::string_view name) const;

    [[nodiscard]] const std::vector<Field>& Fields() const { return _fields; }

private:
    std::vector<Field> _fields;
};
}

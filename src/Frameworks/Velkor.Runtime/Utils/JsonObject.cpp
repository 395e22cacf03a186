/*
 * Reads parsed JSON so that absent keys and wrong types give empty results, and writes JSON as
 * text. The readers go through At, which never fails for a missing key.
 */
#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"

namespace Velkor
{
JsonObject JsonObject::Parse(std::string_view text)
{
    // With exceptions turned off, malformed text gives a discarded value; it is not an object, so
    // every later lookup finds nothing.
    return JsonObject(nlohmann::json::parse(text, nullptr, false));
}

std::string JsonObject::Text(std::string_view key) const
{
    return At(key).is_structured() ? At(key).dump() : Get<std::string>(key);
}

std::map<std::string, std::string> JsonObject::Texts() const
{
    std::map<std::string, std::string> texts;
    if (IsObject())
        for (const auto& entry : _json.items())
            texts[entry.key()] = Text(entry.key());
    return texts;
}

std::optional<std::vector<JsonObject>> JsonObject::Objects(std::string_view key) const
{
    // A missing key or another type gives nullopt, while an empty list, or one without objects,
    // gives an empty vector.
    if (!At(key).is_array())
        return std::nullopt;

    std::vector<JsonObject> objects;
    for (const nlohmann::json& entry : At(key))
        if (entry.is_object())
            objects.push_back(JsonObject(entry));
    return objects;
}

const nlohmann::json& JsonObject::At(std::string_view key) const
{
    // Static, so that a reference to it can be returned. A found value is a reference into this
    // object and lasts no longer than it does.
    static const nlohmann::json none;
    const auto found = _json.find(key);
    return found == _json.end() ? none : *found;
}

std::string ToJsonText(const nlohmann::ordered_json& json)
{
    // An indent of -1 puts everything on one line, and false leaves non-ASCII characters
    // unescaped. Without the replace handler, invalid UTF-8 would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}

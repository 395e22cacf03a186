/*
 * Expands written markup into plain elements by working out conditions, loops, slots, styles and
 * parts. ExpandInto treats one element: it tests the conditions, fills in the attributes and hands
 * over to ExpandKept, which chooses by tag and returns here for the children. The Scope passed
 * down holds the kit, the variables and, within a part, its slots and place of use. What stands
 * inside the use of a part is expanded in the user's scope first, and only then the part's body in
 * a scope of its own.
 */
#include "ArchiveBuilder/Markup/Expansion.h"

#include "ArchiveBuilder/Markup/Substitution.h"
#include "ArchiveBuilder/Markup/XmlFile.h"
#include "Engine/Scene/Fields.h"

#include <cstdio>
#include <set>

namespace ArchiveBuilder
{
namespace
{
// Limits styles built on styles as well as parts built on parts, since one that uses itself would
// otherwise recurse without end.
constexpr int MAX_NESTING = 24;

using Elements = std::vector<Element>;

/// What the use of a part hands to its slots. The plain slot's name is empty.
struct Fillings
{
    std::map<std::string, Elements> BySlot;
    // Filled while the body is expanded; ExpandPart then compares it with BySlot to find contents
    // that no slot took.
    std::set<std::string> SlotsMet;
};

struct Scope
{
    // Where styles and parts are looked up. Within a part this is the kit that defined it, not the
    // user's.
    const Kit* Names;
    Variables Values;
    Fillings* Slots = nullptr;
    std::string UsedAt;  ///< Within a part: where the template's own file uses it.
    int Depth = 0;
};

void ExpandInto(Elements& result, const Element& written, const Scope& scope);

Elements ExpandChildren(const Element& written, const Scope& scope)
{
    Elements result;
    for (const Element& child : written.Children)
        ExpandInto(result, child, scope);
    return result;
}

bool IsTrue(std::string_view condition)
{
    // Compares the text on both sides of the first sign exactly, spaces included: "big=big" holds,
    // "big= big" does not.
    if (const size_t sign = condition.find('='); sign != condition.npos)
        return condition.substr(0, sign) == condition.substr(sign + 1);
    return !condition.empty() && condition != "-" && condition != "0" && condition != "false";
}

bool IsObject(const Element& element)
{
    return element.Tag == "object" || element.Tag == "rect";
}

void Override(Element& element, const Element& changes)
{
    for (const auto& [name, value] : changes.Attributes)
        SetAttribute(element, name, value);
}

// Replaces the `style` attribute by the attributes of the styles it names. A later style overrules
// an earlier one, and what the element itself writes overrules them all: with width 10 from a
// style and 20 on the element, 20 stays.
void ApplyStyles(Element& element, const Kit& kit, int depth = 0)
{
    const std::optional<std::string> names = TakeAttribute(element, "style");
    if (!names)
        return;
    if (depth > MAX_NESTING)
        throw Error("The style \"{}\" is built on itself", *names);

    Element styled;
    for (const std::string_view name : Words(*names))
    {
        const Kit::Definition* style = kit.FindStyle(name);
        if (!style)
            throw Error("There is no style \"{}\"", name);
        // Works on a copy, and looks up the styles it is built on in the kit that defined it.
        Element flattened = style->Body;
        ApplyStyles(flattened, *style->Home, depth + 1);
        Override(styled, flattened);
    }
    Override(styled, element);
    element.Attributes = std::move(styled.Attributes);
}

/// The words of a list, or the numbers of a range such as "1..5".
std::vector<std::string> LoopValues(const std::string& text)
{
    int first = 0;
    int last = 0;
    int length = 0;
    std::vector<std::string> values;
    // The range must fill the whole text, which %n measures: "1..3" gives 1, 2 and 3, but "1..3x"
    // is a single word. A range that runs backwards, such as "3..1", gives no values.
    if (std::sscanf(text.c_str(), "%d..%d%n", &first, &last, &length) == 2 && length == std::ssize(text))
        for (int number = first; number <= last; ++number)
            values.push_back(std::to_string(number));
    else
        for (const std::string_view word : Words(text))
            values.emplace_back(word);
    return values;
}

Elements ExpandLoop(const Element& loop, const Element& written, const Scope& scope)
{
    // The first attribute sets the number of rounds and the others must match it, as they advance
    // together: "a b" beside "1..2" gives the rounds a, 1 and b, 2. A loop without attributes runs
    // once.
    std::vector<Scope> rounds(loop.Attributes.empty() ? 1 : LoopValues(loop.Attributes[0].second).size(), scope);
    for (const auto& [name, text] : loop.Attributes)
    {
        const std::vector<std::string> values = LoopValues(text);
        if (values.size() != rounds.size())
            throw Error("\"{}\" has {} values, not {}", name, values.size(), rounds.size());
        for (size_t i = 0; i < values.size(); ++i)
            rounds[i].Values[name] = values[i];
    }

    Elements result;
    for (const Scope& round : rounds)
        std::ranges::move(ExpandChildren(written, round), std::back_inserter(result));
    return result;
}

Elements ExpandSlot(Element slot, const Element& written, const Scope& scope)
{
    if (!scope.Slots)
        throw Error("<slot> stands outside any part");
    const std::string name = TakeAttribute(slot, "name").value_or("");
    scope.Slots->SlotsMet.insert(name);
    const auto given = scope.Slots->BySlot.find(name);
    // The slot's own children are the default, used when nothing was given. Given elements are
    // already expanded and are copied, so a slot met twice yields them twice.
    return given == scope.Slots->BySlot.end() ? ExpandChildren(written, scope) : given->second;
}

Element& ObjectAt(Element& root, std::string_view path)
{
    if (path.empty())
        return root;
    const std::string_view name = path.substr(0, path.find('/'));
    // For "List/Row" this enters the first object named "List" and goes on with "Row". There the
    // name's length plus 1 would pass the end of the path, so min limits it and the empty rest
    // ends the search.
    for (Element& child : root.Children)
        if (const std::string* childName = child.Attribute("name"); IsObject(child) && childName && *childName == name)
            return ObjectAt(child, path.substr(std::min(name.size() + 1, path.size())));
    throw Error("There is no object \"{}\" to edit", name);
}

void ApplyEdit(Element& root, Element edit)
{
    Element& object = ObjectAt(root, TakeAttribute(edit, "at").value_or(""));
    Override(object, edit);
    for (Element& change : edit.Children)
    {
        const auto component = std::ranges::find(object.Children, change.Tag, &Element::Tag);
        // Objects are always added as new children, but a component merges with the first of the
        // same tag: its attributes are overruled and its children extended.
        if (IsObject(change) || component == object.Children.end())
        {
            object.Children.push_back(std::move(change));
            continue;
        }
        Override(*component, change);
        std::ranges::move(change.Children, std::back_inserter(component->Children));
    }
}

/// Takes the part's parameters off `use`. A default may be made of the parameters before it.
Variables TakeArguments(Element& use, const Element& part)
{
    Variables arguments;
    for (const auto& [name, fallback] : part.Attributes)
    {
        const std::optional<std::string> given = TakeAttribute(use, name);
        // A fallback of "?" marks a parameter that the use has to give.
        if (!given && fallback == "?")
            throw Error("<{}> needs \"{}\"", use.Tag, name);
        std::string value = given ? *given : Substitute(fallback, arguments);
        arguments[name] = std::move(value);
    }
    return arguments;
}

Elements ExpandPart(const Kit::Definition& part, Element use, const Scope& scope)
{
    if (scope.Depth > MAX_NESTING)
        throw Error("The part \"{}\" is built on itself", use.Tag);

    Fillings fillings;
    Elements edits;
    // The `into` attribute is taken off before the child is copied, so it does not show up in the
    // result. Edits are kept apart until the body exists.
    for (Element& child : use.Children)
        (child.Tag == "edit" ? edits : fillings.BySlot[TakeAttribute(child, "into").value_or("")]).push_back(child);

    // In nested parts the outermost use is kept, so messages lead back to the template's own file.
    const std::string& usedAt = scope.UsedAt.empty() ? use.Source : scope.UsedAt;
    // The body sees the arguments alone, not the variables around the use.
    Elements body =
        ExpandChildren(part.Body, {part.Home, TakeArguments(use, part.Body), &fillings, usedAt, scope.Depth + 1});
    // With no element to hold them, the remaining attributes, contents and edits are dropped.
    if (body.empty())
        return body;

    // TakeArguments has removed the parameters, so only the other attributes reach the body's
    // first element.
    Override(body[0], use);
    for (auto& [slot, elements] : fillings.BySlot)
    {
        if (fillings.SlotsMet.contains(slot))
            continue;
        if (!slot.empty())
            throw ContentError("{}: <{}> has no slot \"{}\"", elements[0].Source, use.Tag, slot);
        // Plain contents go into the first element when the body met no plain slot.
        std::ranges::move(elements, std::back_inserter(body[0].Children));
    }
    // Comes last, so an edit can also reach objects that arrived through a slot.
    for (const Element& edit : edits)
        edit.Blame([&] { ApplyEdit(body[0], edit); });
    return body;
}

/// `element` is `written` without its children, and with its attributes filled in.
Elements ExpandKept(Element element, const Element& written, const Scope& scope)
{
    if (element.Tag == "for")
        return ExpandLoop(element, written, scope);
    if (element.Tag == "slot")
        return ExpandSlot(std::move(element), written, scope);

    const Kit::Definition* part = scope.Names->FindPart(element.Tag);
    // A part that has a parameter called `style` receives the names as they are written, to apply
    // them where it chooses.
    if (!part || !part->Body.Attribute("style"))
        ApplyStyles(element, *scope.Names);
    element.Children = ExpandChildren(written, scope);
    if (part)
        return ExpandPart(*part, std::move(element), scope);

    Elements result;
    result.push_back(std::move(element));
    return result;
}

void ExpandInto(Elements& result, const Element& written, const Scope& scope)
{
    const Element place{.Source = scope.UsedAt.empty() ? written.Source : scope.UsedAt + ": in " + written.Source};
    place.Blame([&] {
        const auto holds = [&](std::string_view name, bool otherwise) {
            const std::string* condition = written.Attribute(name);
            return condition ? IsTrue(Substitute(*condition, scope.Values)) : otherwise;
        };
        // Tested before anything else is filled in, so a mistake inside an element that is left
        // out goes unnoticed.
        if (!holds("if", true) || holds("unless", false))
            return;

        Element element{.Tag = written.Tag, .Source = place.Source};
        for (const auto& [name, text] : written.Attributes)
            if (std::string value = Substitute(text, scope.Values);
                name != "if" && name != "unless" && (value != "-" || text == "-"))
                element.Attributes.emplace_back(name, std::move(value));

        // Taken off early so that a loop or a part does not see it as a variable or argument, then
        // put on every result. A loop can thus fill a named slot with all that it makes.
        const std::optional<std::string> slot = TakeAttribute(element, "into");
        for (Element& made : ExpandKept(std::move(element), written, scope))
        {
            if (slot)
                SetAttribute(made, "into", *slot);
            result.push_back(std::move(made));
        }
    });
}
}

std::vector<Element> Expand(const Element& element, const Kit& kit)
{
    Elements result;
    ExpandInto(result, element, {&kit});
    return result;
}
}

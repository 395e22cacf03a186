/*
 * Turns a parsed element tree into a detached tree of objects that copies are made from.
 * ReadObject walks the elements depth first, placing objects and adding components; Read then goes
 * over the collected components twice, to fill in their fields and to validate them. The root has
 * no holder, so the whole tree stays inactive while it is read.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/RectTransform.h"

namespace Engine
{
namespace
{
bool IsObject(const Element& element)
{
    return element.Tag == "object" || element.Tag == "rect";
}

/// Reads "x y", "minX minY maxX maxY", or names that each set one or both axes: "top left", "top wide", "stretch".
Rect ParseAnchors(std::string_view text, ReadContext& context)
{
    if (text.find_first_of("0123456789") != text.npos)
    {
        std::vector<float> n;
        ParseField(n, text, context);
        if (n.size() != 2 && n.size() != 4)
            throw Error("\"{}\" is not two or four numbers", text);
        // With two numbers both corners are the same point: "0 1" gives (0, 1) twice. With four,
        // the last two are the upper corner.
        return {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
    }

    Rect anchors{Vector2(0.5f), Vector2(0.5f)};
    // The comparisons below serve as 0 or 1, for the axis or its value. "top wide" sets y to 1,
    // then x from 0 to 1, giving (0, 1) and (1, 1). An axis that no word sets stays at 0.5.
    const auto span = [&](int axis, float min, float max) { anchors.Min[axis] = min, anchors.Max[axis] = max; };
    for (const std::string_view word : Words(text))
    {
        if (word == "left" || word == "right")
            span(0, word == "right", word == "right");
        else if (word == "bottom" || word == "top")
            span(1, word == "top", word == "top");
        else if (word == "wide" || word == "tall")
            span(word == "tall", 0, 1);
        else if (word == "stretch")
            anchors = {Vector2(0), Vector2(1)};
        else if (word != "center")
            throw Error("\"{}\" is not an anchor", word);
    }
    return anchors;
}

/// The attributes of an <object> or a <rect>.
struct Placement
{
    bool Active = true;
    Vector3 Position{0};
    Vector3 Scale{1};
    float Rotation = 0;
    std::string Anchor;
    std::string Pivot;
    Vector2 Size{100};
    std::array<float, 4> Margin{};  ///< Left, top, right, bottom.

    void ApplyTo(RectTransform& rect, ReadContext& context) const
    {
        const Rect anchors = ParseAnchors(Anchor, context);
        rect.SetAnchors(anchors.Min, anchors.Max);
        // The pivot takes the same words and is the middle of the span they give, so "left" means
        // (0, 0.5).
        rect.SetPivot(ParseAnchors(Pivot, context).Center());

        // An axis whose anchors lie apart takes its margins; any other takes its size.
        Vector2 min = -Size * rect.Pivot();
        // For a size of (100, 40) and a central pivot the corners lie at (-50, -20) and (50, 20)
        // from the anchor.
        Vector2 max = min + Size;
        // Offsets grow to the right and upwards, so the right and top margins are negated to point
        // inwards: with side margins of 10, a rectangle stretched across a parent 300 wide is 280
        // wide.
        if (anchors.Width() != 0)
            min.x = Margin[0], max.x = -Margin[2];
        if (anchors.Height() != 0)
            min.y = Margin[3], max.y = -Margin[1];
        rect.SetOffsets(min + Vector2(Position), max + Vector2(Position));
    }
};

class TreeReader
{
public:
    explicit TreeReader(AssetResolver& assets) : _assets(assets) {}

    void Read(const Element& root, SceneObject& object)
    {
        ReadObject(root, object);

        // Fields are read last, since they may refer to any part of the tree.
        for (const auto& [element, component] : _components)
        {
            ReadContext context{_assets, &component->GetTransform()};
            Fields::Of(*component).Read(*element, context);
        }
        // A loop of its own, so that each check sees every component filled in.
        for (const auto& [element, component] : _components)
            element->Blame([checked = component] { checked->Validate(); });
    }

private:
    void ReadObject(const Element& element, SceneObject& object)
    {
        // Comes before the children, which are fitted to this object as they are created.
        element.Blame([&] { ReadPlacement(element, object); });
        for (const Element& child : element.Children)
        {
            Transform* parent = &object.GetTransform();
            if (IsObject(child))
                ReadObject(child,
                           child.Tag == "rect" ? SceneObject::CreateRect("", parent) : SceneObject::Create("", parent));
            else
                child.Blame(
                    [&] { _components.emplace_back(&child, &object.Add(ComponentRegistry::FactoryOf(child.Tag))); });
        }
    }

    void ReadPlacement(const Element& element, SceneObject& object)
    {
        Transform& transform = object.GetTransform();
        Placement placement;
        Fields fields;
        fields("name", object.Name)("tag", object.Tag)("layer", object.Layer)("active", placement.Active);
        fields("pos", placement.Position)("rotation", placement.Rotation)("scale", placement.Scale);
        if (transform.AsRect())
            fields("anchor", placement.Anchor)("pivot", placement.Pivot)("size", placement.Size)("margin",
                                                                                                 placement.Margin);

        ReadContext context{_assets};
        // Just the attributes are passed on; the children are left out because ReadObject handles
        // them.
        fields.Read({element.Tag, element.Attributes, {}, element.Source}, context);

        object.SetActive(placement.Active);
        // ApplyTo uses only x and y, so the z of a rect is handed over here.
        transform.SetLocalPosition(placement.Position);
        transform.SetLocalRotation(placement.Rotation);
        transform.SetLocalScale(placement.Scale);
        if (RectTransform* rect = transform.AsRect())
            placement.ApplyTo(*rect, context);
    }

    AssetResolver& _assets;
    std::vector<std::pair<const Element*, Component*>> _components;
};
}

Template::Template(const Element& root, AssetResolver& assets)
    : _root(SceneObject::CreateDetached("", root.Tag == "rect"))
{
    if (!IsObject(root))
        throw ContentError("{}: a template begins with <object> or <rect>", root.Source);
    TreeReader(assets).Read(root, *_root);
    Name = _root->Name;
}
}

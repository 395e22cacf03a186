/*
 * Checks the helpers for loosely typed data, dates, paths, scene objects and reflected types. The
 * cases lie mostly at the edges: missing or unreadable values, time zones, inactive objects and
 * overloaded names. Tests that touch the scene or the clock use the engine fixture, and the others
 * run without it.
 */
#include "Engine/Render/SpriteRenderer.h"
#include "Frameworks/Velkor.Behaviours/Extensions/DateTimeExtensions.h"
#include "Frameworks/Velkor.Behaviours/Extensions/IDictionaryExtensions.h"
#include "Frameworks/Velkor.Behaviours/Extensions/PathExtensions.h"
#include "Frameworks/Velkor.Behaviours/Extensions/SceneObjectExtensions.h"
#include "Frameworks/Velkor.Behaviours/Lua/ExportToLuaAttribute.h"
#include "Support/EngineTest.h"
#include "Support/Picture.h"

#include <nlohmann/json.hpp>

namespace Velkor
{
namespace
{
using Extensions = Testing::EngineTest;
using namespace std::chrono_literals;

TEST(IDictionaryExtensions, ConvertsWhatItCanAndDefaultsWhatIsMissing)
{
    using Fields = IDictionaryExtensions;
    const auto source = nlohmann::json::parse(
        R"({"five": 5, "half": 2.5, "seven": "7", "yes": "True", "none": null, "big": 3e10, "a": {"b": {"c": 1}}})");

    // Numbers and texts convert both ways, 2.5 loses its fraction, and null or a missing key gives
    // the empty value of the type asked for.
    EXPECT_EQ(Fields::GetIfAvailable<std::string>(source, "five"), "5");
    EXPECT_EQ(Fields::GetIfAvailable<std::string>(source, "none"), "");
    EXPECT_EQ(Fields::GetIfAvailable<int>(source, "half"), 2);
    EXPECT_EQ(Fields::GetIfAvailable<int>(source, "seven"), 7);
    EXPECT_EQ(Fields::GetIfAvailable<int>(source, "missing"), 0);
    EXPECT_EQ(Fields::GetIfAvailable<float>(source, "five"), 5.0f);
    EXPECT_TRUE(Fields::GetIfAvailable<bool>(source, "yes"));
    // Looks for "c" inside the object at "a/b" and turns its number 1 into the enumerator.
    EXPECT_EQ(Fields::GetIfAvailable<LogLevel>(source, "c", "a/b"), LogLevel::Warning);
    // "five" holds a number, so the path cannot go on below it and the answer is false rather than
    // an error.
    EXPECT_FALSE(Fields::ContainsKeyPath(source, "five/b"));
    EXPECT_EQ(Fields::GetKey(source, "7"), "seven");
    // A value that is there but does not convert is an error, unlike a missing one: a word, a
    // number beyond the range of int, and an object.
    for (const char* key : {"yes", "big", "a"})
        EXPECT_THROW(std::ignore = Fields::GetIfAvailable<int>(source, key), Error) << key;
}

TEST_F(Extensions, TimesSurviveTheirTextAndTheirJavaForm)
{
    using Times = DateTimeExtensions;
    // POSIX counts the offset westwards, so CST-8 lies eight hours ahead of UTC. tzset makes the C
    // library take up the change.
    setenv("TZ", "CST-8", 1);
    tzset();

    // 02:15 at -03:30 is 05:45 UTC, which is 13:45 in the local zone.
    const DateTime time = Times::ToZuluFormatDateTimeLocal("2024-05-01 02:15:00 -03:30");
    EXPECT_EQ(Times::ToStringUsingZuluFormat(time), "2024-05-01 13:45:00 +0800");
    EXPECT_EQ(Times::ToStringUsingZuluFormat(Times::ToZuluFormatDateTimeUTC("2024-05-01 13:45:00 +0800")),
              "2024-05-01 05:45:00 +0000");
    // The text is read as local time: 08:00 on 2 January is midnight UTC, exactly one day or
    // 86,400,000 milliseconds after the epoch.
    EXPECT_EQ(Times::ToJavaTimeFromDateTime(Times::ToDateTimeUTC("02.01.1970 08", "dd.MM.yyyy HH")), 86'400'000);
    EXPECT_EQ(Times::ToDateTimeFromJavaTime(86'400'001).ToString("yyyy-MM-dd ss.fff"), "1970-01-02 00.001");
    EXPECT_EQ(Times::ToZuluFormatDateTimeLocal(std::nullopt).ToString("yyyy-MM-dd"), "0001-01-01");
    // A text that is empty, names a day that does not exist, lacks the offset or has a trailing
    // space is refused. Only the absence of a text, above, gives the earliest date.
    for (const char* text : {"", "2023-02-29 00:00:00 +0000", "2024-05-01 13:45:00", "2024-05-01 13:45:00 +0800 "})
        EXPECT_THROW(std::ignore = Times::ToZuluFormatDateTimeLocal(text), Error) << text;

    // 1.9 seconds give 1, because the time stamp drops the fraction.
    Now = std::chrono::system_clock::time_point(1900ms);
    EXPECT_EQ(Times::GetTimeStamp(), 1);
}

TEST(PathExtensions, CompareWholeComponents)
{
    // "/a/bc" only shares letters with "/a/b", a folder is not its own ancestor, and "/a/b/../x"
    // is really "/a/x". A slash at the end of the ancestor changes nothing.
    const std::pair<const char*, bool> cases[] = {
        {"/a/b/x", true}, {"/a/b/c/x", true}, {"/a/bc/x", false}, {"/a/b", false}, {"/a/b/../x", false}};
    for (const auto& [child, inside] : cases)
        for (const char* ancestor : {"/a/b", "/a/b/"})
            EXPECT_EQ(PathExtensions::IsAncestor(ancestor, child), inside) << ancestor << " of " << child;

    EXPECT_EQ(PathExtensions::GetRelativePath("/a/b", "/a/c/x"), "../c/x");
    EXPECT_EQ(PathExtensions::GetRelativePath("https://example.com/a", "https://example.com/a/x"), "x");
    // Without a common root there is no relative path, so the target comes back unchanged.
    EXPECT_EQ(PathExtensions::GetRelativePath("/a", "https://example.com/a/x"), "https://example.com/a/x");
    EXPECT_EQ(PathExtensions::Combine({"a", "b"}), "a/b");
}

TEST_F(Extensions, SceneObjectsAreFoundMarkedAndMeasured)
{
    using Objects = SceneObjectExtensions;
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& child = SceneObject::Create("Child", &root.GetTransform());
    child.GetTransform().SetLocalPosition({3, 0, 0});
    Objects::GetOrAddComponent<SpriteRenderer>(child).Picture = Testing::PlainSprite(Color::WHITE, {200, 200});
    EXPECT_EQ(&Objects::GetOrAddComponent(child, "SpriteRenderer"), &child.Get<SpriteRenderer>());
    // The sprite is 2 units wide around x = 3 and so reaches from 2 to 4. The bounds still begin
    // at 0 because they take in the position of the root itself.
    EXPECT_EQ(Objects::CalculateBounds(root), (Rect{{0, -1}, {4, 1}}));

    // The last argument decides whether the children are changed too: the layer reaches the child,
    // the tag does not.
    Objects::SetLayer(root, 5, true);
    Objects::SetTag(root, "top", false);
    EXPECT_EQ(child.Layer, 5);
    EXPECT_EQ(child.Tag, "");

    // A bare name finds only active objects, while a path that starts with a slash also finds
    // inactive ones.
    child.SetActive(false);
    EXPECT_EQ(Objects::FindSceneObject("Child"), nullptr);
    EXPECT_EQ(Objects::FindSceneObject("/Root/Child"), &child);
    EXPECT_EQ(Objects::FindSceneObject("/Root"), &root);

    // A path from the top finds nothing that only lies deeper.
    SceneObject& inner = SceneObject::Create("Inner", &child.GetTransform());
    SceneObject::Create("Leaf", &inner.GetTransform());
    child.SetActive(true);
    EXPECT_NE(Objects::FindSceneObject("Inner/Leaf"), nullptr);
    EXPECT_EQ(Objects::FindSceneObject("/Inner/Leaf"), nullptr);
    EXPECT_EQ(Objects::FindSceneObject("/Root/Child/Inner/Leaf"), Objects::FindSceneObject("Inner/Leaf"));
    child.SetActive(false);

    // The child already has one renderer, so this makes two, and RemoveComponents has to take
    // both.
    child.Add<SpriteRenderer>();
    Objects::RemoveComponents<SpriteRenderer>(child);
    Step();
    EXPECT_EQ(child.TryGet<SpriteRenderer>(), nullptr);
}

struct Counter
{
    static int Twice(int value) { return value * 2; }
    static int Sum(int a, int b) { return a + b; }
    void Advance() { Count += Step; }
    int Read() const { return Count; }

    int Step = 1;
    int Count = 0;
};

TEST(ReflectionUtils, CallsWhatATypeHasListedAndReportsItsMarks)
{
    ReflectedType& type = ReflectionUtils::Register("Test.Counter");
    // Two functions share the name Compute: the argument list {4} reaches Twice and gives 8, {4,
    // 3} reaches Sum and gives 7.
    type.Add("Compute", &Counter::Twice).Add("Compute", &Counter::Sum).Add("Step", &Counter::Step);
    type.Add("Advance", &Counter::Advance).Add("Read", &Counter::Read, {ExportMemberToLuaAttribute()});
    EXPECT_EQ(ReflectionUtils::GetType("Test.Counter"), &type);

    Counter counter;
    // Advance adds Step to Count, so Read returns 5 only if both the field and the call reached
    // this very object.
    ReflectionUtils::SetField(type, &counter, "Step", 5);
    ReflectionUtils::Call(type, &counter, "Advance");
    EXPECT_EQ(*ReflectionUtils::Call(type, &counter, "Read").As<int>(), 5);
    EXPECT_EQ(*ReflectionUtils::CallStatic(type, "Compute", {4}).As<int>(), 8);
    EXPECT_EQ(*ReflectionUtils::CallStatic(type, "Compute", 1, {4, 3}).As<int>(), 7);
    // Advance needs an object, so a static call finds nothing to run and returns none, whereas an
    // argument that does not convert throws.
    EXPECT_TRUE(ReflectionUtils::CallStatic(type, "Advance").IsNone());
    EXPECT_THROW(ReflectionUtils::CallStatic(type, "Compute", {"four"}), Error);

    // Read already carries its own mark, but no member is reported until the type itself is marked
    // as well.
    EXPECT_TRUE(ExportMemberToLuaAttribute::GetMembers(type).empty());
    ExportToLuaAttribute{true}.Mark("Test.Counter", {"Count"});
    EXPECT_EQ(ExportMemberToLuaAttribute::GetMembers(type).size(), 2);
    EXPECT_EQ(ExportToLuaAttribute::GetTypes().back().Type, &type);
}
}
}

/*
 * Expands short XML snippets with one fixed kit and compares the result as a line of text.
 * Expanded parses both, expands the snippet and prints it, or returns the message of a
 * ContentError, so good and bad input are checked alike by comparing strings. The expected
 * messages call the two sources kit and file, the names given to them there.
 */
#include "ArchiveBuilder/Markup/Expansion.h"
#include "ArchiveBuilder/Markup/XmlFile.h"

#include <gmock/gmock.h>

namespace ArchiveBuilder
{
namespace
{
constexpr const char* KIT = R"xml(<kit>
  <style name="small" size="1" color="red"/>
  <style name="large" style="small" size="2"/>
  <part name="Tag" text="?" size="-" twice="$text$text"><rect size="$size"><T text="$twice"/></rect></part>
  <part name="Box">
    <rect name="box"><rect name="in"><T a="1" b="1"/><slot/></rect><slot name="foot"><none/></slot></rect>
  </part>
  <part name="Wrap"><Box><slot into="foot"/></Box></part>
  <part name="Endless"><Endless/></part>
</kit>)xml";

std::string Printed(const std::vector<Element>& elements)
{
    std::vector<std::string> items;
    for (const Element& element : elements)
    {
        std::string& item = items.emplace_back(element.Tag);
        for (const auto& [name, value] : element.Attributes)
            item += fmt::format(" {}={}", name, value);
        if (!element.Children.empty())
            item += fmt::format(" [{}]", Printed(element.Children));
    }
    return fmt::to_string(fmt::join(items, ", "));
}

std::string Expanded(std::string_view xml)
try
{
    Element definitions = XmlFile(KIT, "kit").ToElement();
    Kit kit;
    kit.TakeFrom(definitions);
    return Printed(Expand(XmlFile(xml, "file").ToElement(), kit));
}
catch (const ContentError& error)
{
    return error.what();
}

TEST(Expansion, WritesOutStylesPartsLoopsAndConditions)
{
    // A style may build on another, so large gives size 2 over the 1 of small, and the element's
    // own color wins over both. A default of - leaves the attribute out, as with size on Tag. In
    // the first loop i=1 gives 10 - 2 * 3 / 2 = 7 and i=3 gives 10 - 4 * 3 / 2 = 4, while w=b is
    // skipped. In the second, 0, - and false all count as false.
    const std::pair<const char*, const char*> cases[] = {
        {"<T style='small large' color='own'/>", "T size=2 color=own"},
        {"<Tag text='a' pos='5'><U/></Tag>", "rect pos=5 [T text=aa, U]"},
        {"<Tag text='$$x' style='large'/>", "rect size=2 color=red [T text=$x$x]"},
        {"<Box><U/></Box>", "rect name=box [rect name=in [T a=1 b=1, U], none]"},
        {"<Wrap><U/></Wrap>", "rect name=box [rect name=in [T a=1 b=1], U]"},
        {"<Box name='b'><edit at='in' pos='3'><T b='2'/><U/></edit></Box>",
         "rect name=b [rect name=in pos=3 [T a=1 b=2, U], none]"},
        {"<for i='1..3' w='a b c'><T unless='$w=b' n='${w}x' y='$(10 - (i + 1) * 3 / 2)'/></for>",
         "T n=ax y=7, T n=cx y=4"},
        {"<for v='0 - false yes'><T if='$v' text='$v $0.99 {0}'/></for>", "T text=yes $0.99 {0}"},
    };
    for (const auto& [xml, expected] : cases)
        EXPECT_EQ(Expanded(xml), expected) << xml;
}

TEST(Expansion, MistakesNameTheirPlace)
{
    // Just the start of each message is compared. A mistake inside a part is given with both
    // places, the snippet's line and then the kit's.
    const std::pair<const char*, const char*> cases[] = {
        {"<rect>\n<T style='huge'/></rect>", "file:2: There is no style \"huge\""},
        {"<Tag/>", "file:1: <Tag> needs \"text\""},
        {"<T a='$b'/>", "file:1: There is no parameter \"b\""},
        {"<T a='$(1 +)'/>", "file:1: Expected a number"},
        {"<Box>\n\n<U into='head'/></Box>", "file:3: <Box> has no slot \"head\""},
        {"<Box>\n<edit at='out'/></Box>", "file:2: There is no object \"out\""},
        {"<for a='1 2' b='1'/>", "file:1: \"b\" has 1 values, not 2"},
        {"<Endless/>", "file:1: in kit:9: The part \"Endless\" is built on itself"},
        {"<T a='1' a='2'/>", "file:1: \"a\" is given twice"},
        {"<rect>\n<T>\n</rect>", "file:3: "},
    };
    for (const auto& [xml, expected] : cases)
        EXPECT_THAT(Expanded(xml), testing::StartsWith(expected)) << xml;
}
}
}

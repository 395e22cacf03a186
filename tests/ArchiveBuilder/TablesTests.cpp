/*
 * Converts small CSV tables and texts into archives, then checks what the game's managers read
 * back or which mistakes were found. Convert writes the given files, runs the step, keeps the
 * archives in the fixture and returns the mistakes. TablesOf opens one of those archives, so it
 * needs an earlier Convert, and each further Convert replaces them. A test may set Label first, to
 * have a template with a text key checked along with the tables.
 */
#include "ArchiveBuilder/Steps.h"
#include "Engine/Assets/Archive.h"
#include "Game/Data/DataManager.h"
#include "Game/Localization/LocalizationManager.h"
#include "Support/TemporaryFolder.h"

#include "Gameconfig/level.pb.h"
#include "Gameconfig/skill.pb.h"

#include <gmock/gmock.h>

namespace ArchiveBuilder
{
namespace
{
using namespace testing;

using Files = std::map<std::string, std::string>;

class TablesTest : public Test
{
protected:
    /// Runs the step on these files and one text, and gives its mistakes.
    std::set<std::string> Convert(Files files)
    {
        const Testing::TemporaryFolder folder;
        files.emplace("texts/a.csv", "key,en,cn\nHELLO,Hello {0},你好{0}\n");
        for (const auto& [name, text] : files)
        {
            create_directories((folder.Path() / "content" / name).parent_path());
            WriteFileAtomically(folder.Path() / "content" / name, text);
        }

        Build build({.ContentFolder = folder.Path() / "content", .CacheFolder = folder.Path() / "cache"});
        // The template must be in the build before the step below, which checks its key against
        // the texts.
        if (Label)
            build.Add("Screen.template", "Screen", {AssetKind::TEMPLATE, {.Children = {*Label}}});
        AddTablesAndTexts(build);
        Archives = build.Archives;
        return build.Mistakes;
    }

    std::vector<Game::Data::TableFile> TablesOf(const std::string& archive)
    {
        return Game::Data::TableFilesAmong(Archive::Open(Archives.at(archive))->LoadAll());
    }

    std::optional<Element> Label;
    decltype(Build::Archives) Archives;
};

TEST_F(TablesTest, TheGameReadsWhatWasWritten)
{
    // The byte order mark, CRLF line ends, comment and blank line must all be passed over, the
    // empty cd be allowed, and the last row count without a line end.
    Convert({{"tables/skill-Masterskill.csv", "\xEF\xBB\xBFtype,cd\r\n# A comment.\r\n2130,\r\n\r\n2010,-5\r\n2080,1"},
             {"tables/skill-Skillattr.csv", "type,printArg,name\n20101,0.5;2,\"a;b, \"\"c\"\"\"\n"},
             {"tables/level-Levelorder.csv", "index,modifier,modifierArg\n1,ATTR_HP;NONE,5;0\n"},
             {"texts/b.csv", "key,en,cn\nLINES,\"a\nb\\nc {{\",二\\|三\n"}});
    Game::DataManager& data = Game::DataManager::Instance();
    Game::LocalizationManager& texts = Game::LocalizationManager::Instance();
    data.Load(TablesOf("Data"));
    texts.Load(TablesOf("Text"));

    // Skills come in table order, not sorted, as the type divided by ten: 2130 gives 213.
    EXPECT_THAT(data.GetEnableSkills(), ElementsAre(213, 201, 208));
    EXPECT_EQ(data.GetSkillConfig(2010).cd(), -5);
    EXPECT_THAT(data.GetSkillAttr(20101).printarg(), ElementsAre(0.5f, 2));
    EXPECT_EQ(data.GetSkillAttr(20101).name(), "a;b, \"c\"");
    EXPECT_THAT(data.GetLevelWaveConfig(0).at(0)->modifier(), ElementsAre(Gameconfig::ATTR_HP, Gameconfig::NONE));
    EXPECT_EQ(texts.GetText("HELLO", "you"), "Hello you");
    // A line break inside quotes and a written backslash n both become a line break, and a doubled
    // brace becomes one.
    EXPECT_EQ(texts.GetText("LINES"), "a\nb\nc {");
    texts.SetLan(1);
    // A backslash and bar in the text turn into a zero-width space.
    EXPECT_EQ(texts.GetText("LINES"), "二\u200b三");
}

TEST_F(TablesTest, AMistakeIsReportedWithItsFileAndLine)
{
    const struct
    {
        const char *file, *text, *mistake;
    } cases[] = {
        {"tables/logic-Units.csv", "type\n", ":1: No table is called logic-Units"},
        {"tables/logic-Unit.csv", "type,health\n", ":1: UnitBean has no field \"health\""},
        {"tables/logic-Unit.csv", "hp,type\n", ":1: The first column must be the key"},
        {"tables/logic-Unit.csv", "type,hp\n# Note\n1,2,3\n", ":3: 3 cells under a header of 2"},
        {"tables/logic-Unit.csv", "type,name\n1,\"a\nb\"\n2,\"c\n", ":4: A quotation mark is never closed"},
        {"tables/logic-Unit.csv", "type,hp\n1,1.5\n", ":2: \"1.5\" in hp is not a whole number"},
        {"tables/logic-Unit.csv", "type,hp\n1,3000000000\n", ":2: \"3000000000\" in hp"},
        {"tables/logic-Unit.csv", "type,skill\n1,201;\n", ":2: \"\" in skill"},
        {"tables/logic-Unit.csv", "type\n7\n8\n7\n", ":4: The key 7 occurs twice"},
        {"tables/logic-Bullet.csv", "type,damageType\n1,FIRE\n", ":2: \"FIRE\" in damageType is not a value of Const"},
        {"tables/logic-Bullet.csv", "type\n5\n", ":2: type 5 has no row in view-Bulletview"},
        {"tables/level-Level.csv", "level,skills\n0,201||202\n", ":2: \"\" in skills"},
        {"tables/level-Level.csv", "level,skillsAttrOrder\n0,;0|77\n", ":2: skillsAttrOrder 77 has no row"},
        {"tables/level-Levelorder.csv", "index,enemyType,enemyCount\n1,0;0,4\n", ":2: enemyType and enemyCount differ"},
        {"tables/item-Resource.csv", "type\n20001\n", ":2: There is no text ITEM_NAME_20001"},
        {"tables/tutorial-Tutorial.csv", "type,text\n1,;HELLO\n", ":2: The text HELLO needs 1 arguments"},
        {"tables/item-Fish.csv", "type\n40001\n", ":2: There is no sprite UIIcons/item_40001"},
        {"tables/level-Level.csv", "level,banner\n1,3\n", ":2: There is no sprite TexturesIcons/banner3d"},
        {"tables/tutorial-Tutorial.csv", "type,sound\n1,bell\n", ":2: There is no sound Sounds/bell"},
        {"texts/b.csv", "key,cn,en\n", ":1: The header must be key,en,cn"},
        {"texts/b.csv", "key,en,cn\nHELLO,a,b\n", ":2: The key HELLO is already at content/texts/a.csv:2"},
        {"texts/b.csv", "key,en,cn\nA,a, \n", ":2: A has no Chinese text"},
        {"texts/b.csv", "key,en,cn\nA,{0} {1},{0}\n", ":2: The placeholders of A differ"},
        {"texts/b.csv", "key,en,cn\nA,{name},b\n", ":2: \"{name}\" has a brace"},
        {"texts/b.csv", "key,en,cn\nA,a,🦀\n", ":2: No font has the character U+1F980"},
        {"texts/b.csv", "key,en,cn\nA,caf\xE9,b\n", ":2: The English text of A is not UTF-8"},
    };
    // A single small table can bring other mistakes too, so the expected one need only be among
    // them.
    for (const auto& c : cases)
        EXPECT_THAT(Convert({{c.file, c.text}}), Contains(StartsWith(fmt::format("content/{}{}", c.file, c.mistake))));
}

TEST_F(TablesTest, AMergeMustLeadToAPetThatExists)
{
    // A merged unit is the pet type followed by the target rarity in two digits: pet 101 merged to
    // rarity 2 gives 10102, which logic-Unit lacks.
    EXPECT_THAT(Convert({{"tables/logic-Unit.csv", "type\n10101\n"},
                         {"tables/view-Unitview.csv", "type\n10101\n"},
                         {"tables/pet-Petleveluptype.csv", "petType\n101\n"},
                         {"tables/pet-Petcombine.csv", "rare,targetRare\n1,2\n"}}),
                Contains("content/tables/pet-Petcombine.csv:2: The merged pet 10102 has no row in logic-Unit"));
}

TEST_F(TablesTest, AUnitsSkillsMustExistInOrderAndEachHaveAGroupOfItsOwn)
{
    // The group of a skill is its type without the last digit, so 10000 and 10001 share 1000; the
    // upgrade 100001 gets its group from the parent column.
    const std::pair<const char*, const char*> cases[] = {
        {"1000", "skill 1000 has no row in skill-Masterskill"},
        {"100001;10000", "The upgrade 100001 comes before a skill of its group 1000"},
        {"10000;10001", "The skill 10001 is a second one of its group"},
    };
    for (const auto& [skills, mistake] : cases)
        EXPECT_THAT(Convert({{"tables/logic-Unit.csv", fmt::format("type,skill\n101,{}\n", skills)},
                             {"tables/view-Unitview.csv", "type\n101\n"},
                             {"tables/skill-Masterskill.csv", "type\n10000\n10001\n"},
                             {"tables/skill-Skillattr.csv", "type,parent\n100001,1000\n"}}),
                    Contains(fmt::format("content/tables/logic-Unit.csv:2: {}", mistake)));
    // With the skill ahead of its upgrade, none of the three mistakes may appear; the 0 in front
    // is not looked up as a skill.
    EXPECT_THAT(Convert({{"tables/logic-Unit.csv", "type,skill\n101,0;10000;100001\n"},
                         {"tables/view-Unitview.csv", "type\n101\n"},
                         {"tables/skill-Masterskill.csv", "type\n10000\n"},
                         {"tables/skill-Skillattr.csv", "type,parent\n100001,1000\n"}}),
                Not(Contains(AnyOf(HasSubstr("has no row"), HasSubstr("comes before"), HasSubstr("second one")))));
}

TEST_F(TablesTest, ATemplatesLabelMustNameAText)
{
    Label = {.Tag = "LocalizationText", .Attributes = {{"key", "TITLE"}}, .Source = "Screen.xml:9"};
    // Label stays set for both conversions. The default text brings no mistake of its own, so
    // these expectations can be exact.
    EXPECT_THAT(Convert({}), ElementsAre("Screen.xml:9: There is no text TITLE"));
    EXPECT_THAT(Convert({{"texts/b.csv", "key,en,cn\nTITLE,Mail,邮件\n"}}), IsEmpty());
}
}
}

/*
 * Checks how texts are looked up by key and language, and how labels, pictures and scene objects
 * follow a change of language. The fixture loads two keys in English and Chinese; the tests then
 * switch the language on the shared manager and look at what it returns or at what the components
 * on the scene objects show.
 */
#include "Game/Localization/LocalizationManager.h"

#include "Components/LocalizationSceneObject.h"
#include "Components/LocalizationSprite.h"
#include "Components/LocalizationText.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common.h"
#include "Support/EngineTest.h"
#include "Support/Tables.h"

namespace Game::Localization
{
namespace
{
class LocalizationTest : public Testing::EngineTest
{
protected:
    // Each row holds a key, its English text and its Chinese text.
    LocalizationTest() { Testing::LoadTexts({{"MAIL", "Mail", "邮件"}, {"LEVEL", "Level {0}", "第{0}关"}}); }

    /// An inactive label that reads "authored".
    static Text& Label(const std::string& key)
    {
        SceneObject& object = SceneObject::CreateRect("label");
        // Switched off before the components are added, so that Key is set by the time the label
        // first becomes active.
        object.SetActive(false);
        object.Add<LocalizationText>().Key = key;
        Text& label = object.Add<Text>();
        label.SetText("authored");
        return label;
    }

    LocalizationManager& Texts = LocalizationManager::Instance();
};

TEST_F(LocalizationTest, ZeroIsEnglishAndAnyOtherValueChinese)
{
    EXPECT_EQ(Texts.GetText("LEVEL", 12), "Level 12");
    for (const int language : {1, 2, -1})
    {
        Texts.SetLan(language);
        EXPECT_EQ(Texts.GetText("LEVEL", 12), "第12关") << language;
    }
    // The format needs an argument, and a missing one throws instead of leaving {0} in the text.
    EXPECT_THROW(Texts.GetText("LEVEL"), Error);
}

TEST_F(LocalizationTest, AnUnknownKeyIsLoggedAndReadsAsEmpty)
{
    EXPECT_EQ(Texts.GetText("NOTHING"), "");
    EXPECT_EQ(Logged.Errors(), "[NOTHING] not define!\n");
}

TEST_F(LocalizationTest, SeveralTablesShareOneKeySpace)
{
    const Data::TableFile first{"first", Testing::SerialiseTexts({{"A", "a"}})};
    const Data::TableFile second{"second", Testing::SerialiseTexts({{"B", "b"}})};
    Texts.Load({first, second});

    EXPECT_EQ(Texts.GetText("A") + Texts.GetText("B"), "ab");
    // The same table twice defines the key A twice, which is refused.
    EXPECT_THROW(Texts.Load({first, first}), Error);
    // The bytes announce a field of 127 bytes that do not follow, so the table cannot be parsed.
    EXPECT_THROW(Texts.Load({{"damaged", "\x0a\x7f"}}), Error);
}

TEST_F(LocalizationTest, ALabelFollowsEveryChangeOfLanguageEvenWhileHidden)
{
    Text& label = Label("MAIL");
    Text& keyless = Label("");
    label.SetActive(true);
    keyless.SetActive(true);
    EXPECT_EQ(label.GetText(), "Mail");

    label.SetActive(false);
    Texts.SetLan(1);
    EXPECT_EQ(label.GetText(), "邮件");
    EXPECT_EQ(keyless.GetText(), "authored");

    // Text written by hand shows whether the label is refreshed: choosing the language that is
    // already set must not touch it.
    label.SetText("untouched");
    Texts.SetLan(1);
    EXPECT_EQ(label.GetText(), "untouched");
}

TEST_F(LocalizationTest, ALanguageWithoutAPictureOrAnObjectChangesNothing)
{
    SceneObject& object = SceneObject::CreateRect("logo");
    const std::vector<AssetPtr<Sprite>> sprites = {std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    const std::vector<Ref<Transform>> objects = {SceneObject::Create("en").GetTransform(),
                                                 SceneObject::Create("cn").GetTransform()};
    const Image& image = object.Add<Image>();
    object.Add<LocalizationSprite>().Sprites = sprites;
    object.Add<LocalizationSceneObject>().Objs = objects;

    // The order matters. Language 2 has no entry in the lists of two, so it must keep what 1
    // showed, and -1 must keep what 0 showed. Texts differ here, as they turn Chinese for both 2
    // and -1.
    for (const auto& [language, shown] : {std::pair{1, 1}, {2, 1}, {0, 0}, {-1, 0}})
    {
        Texts.SetLan(language);
        EXPECT_EQ(image.Sprite, sprites[shown]) << language;
        EXPECT_TRUE(objects[shown]->IsActive()) << language;
        EXPECT_FALSE(objects[1 - shown]->IsActive()) << language;
    }
}
}
}

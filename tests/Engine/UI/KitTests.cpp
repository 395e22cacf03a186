/*
 * Runs the packaged interface templates and the controls built from them: the splash canvas, the
 * sample screens, the dropdown and the input fields. The fixture points the host at the test
 * packages and registers the components first, since the templates can be instantiated only after
 * that. ShowSample then loads a template from its own archive, puts it on a fresh canvas and hands
 * back the "safe" child, from which the tests give their paths.
 */
#include "Engine/Assets/Package.h"
#include "Engine/Assets/Resources.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Game/GameComponents.h"
#include "Support/Picture.h"
#include "UiTest.h"

namespace Engine
{
class Kit : public Testing::UiTest
{
protected:
    Kit()
    {
        Host.PackageFolder = Testing::TestPackageFolder();
        Game::RegisterComponents();  // The kit uses those of every layer.
    }

    Transform& ShowSample(const std::string& name = "KitSample")
    {
        const auto sample = _package.Open(name + ".template").Load<Template>(name);
        Transform& screen = sample->Instantiate(&Show("")).GetTransform();
        Wait(1);
        return screen.Child("safe");
    }

private:
    Package _package{Testing::TestPackageFolder()};
};

TEST_F(Kit, TheRootCanvasShowsItsSplashWithNoOtherArchiveOpen)
{
    const Transform& root = Resources::Load<Template>("Canvas")->Instantiate().GetTransform();
    // This canvas comes through Resources and not through ShowSample, so the test opens no sample
    // archive.
    for (const char* path : {"Splash/splash_cn", "Splash/splash_en", "Splash/cn"})
        EXPECT_TRUE(root.Find(path)) << path;
    root.Child<Text>("Splash/process/Text").SetText("manifest...");
    Wait(1);

    const Testing::Picture picture;
    picture.Save("Splash");
    // The points lie one pixel inside two opposite corners of the 1080 by 1920 screen, so the
    // splash has to cover all of it.
    for (const Vector2 corner : {Vector2(1, 1), Vector2(1078, 1918)})
        EXPECT_GT(picture.At(corner).B, 0.6f);
}

TEST_F(Kit, EveryTextOfTheSamplesFitsItsRectangle)
{
    for (const char* name : {"KitSample", "KitSigns"})
    {
        const Transform& sample = ShowSample(name);
        Testing::Picture(1).Save(name);
        // Both axes are compared, with one unit of tolerance. A failure prints the path of the
        // text that is too large.
        for (const Text* text : sample.ComponentsInChildren<Text>())
            for (const int axis : {0, 1})
                EXPECT_LE(text->Lines().Size()[axis], text->GetRect().Size()[axis] + 1) << text->Owner().Path();
    }
}

TEST_F(Kit, ADropdownOpensOverItsNeighboursAndClosesOnAChoiceOrATapElsewhere)
{
    const Transform& sample = ShowSample();
    auto& dropdown = sample.Child<Dropdown>("dialog/language");
    std::vector<int> chosen;
    dropdown.OnValueChanged.Add([&](int index) { chosen.push_back(index); });

    Thumb.Tap(dropdown);
    Testing::Picture().Save("KitDropdown");
    Thumb.Tap(dropdown.Child("list/rows/option1"));
    EXPECT_EQ(dropdown.Child<Text>("text").GetText(), "中文");

    auto& agree = sample.Child<Toggle>("dialog/agree");
    // The second opening ends with a tap outside the list, which must close it without recording a
    // choice. The next tap can then reach the toggle.
    Thumb.Tap(dropdown);
    Thumb.Tap(Vector2(10, 10));
    Thumb.Tap(agree);
    EXPECT_EQ(chosen, std::vector{1});
    EXPECT_FALSE(agree.IsOn());
    EXPECT_FALSE(agree.Child("mark").IsActive());
}

TEST_F(Kit, AFieldEditsWholeCharactersWhileItHasTheKeyboard)
{
    auto& field = ShowSample().Child<InputField>("dialog/name");
    // Typed before the field is tapped, and used up by the Step, so it must not turn up in the
    // field later.
    Input::TypeText("unheard");
    Step();
    Thumb.Tap(field);
    Input::TypeText("a小岛b");
    // From the end of "a小岛b" two steps left put the caret after 小, which Backspace removes. Home
    // and Delete then take the "a", leaving "岛b" for the 大 to go in front of. The Chinese
    // characters have three bytes each in UTF-8, so moving by bytes would break them.
    for (const EditKey key : {EditKey::Left, EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Delete})
        Input::PressKey(key);
    Input::TypeText("大");
    Step();
    EXPECT_EQ(field.GetText(), "大岛b");

    // A tap elsewhere takes the keyboard away, so the text that follows is ignored.
    Thumb.Tap(Vector2(10, 10));
    Input::TypeText("unheard");
    Step();
    EXPECT_EQ(field.GetText(), "大岛b");
}

TEST_F(Kit, AMaskedFieldShowsBulletsUpToItsLimit)
{
    auto& field = Show(R"(<rect name="pin"><Image/><InputField label="text" masked="true" limit="3"/>
                            <rect name="text"><Text font="Builtin/Font"/></rect></rect>)")
                      .Child<InputField>("pin");
    Thumb.Tap(field);
    // The line break is dropped and does not count. The limit of 3 counts characters and not
    // bytes, so "1密码" fits and the 4 is refused.
    Input::TypeText("1\n密码4");
    Step();
    EXPECT_EQ(field.GetText(), "1密码");
    EXPECT_EQ(field.Child<Text>("text").GetText(), "•••");
}
}

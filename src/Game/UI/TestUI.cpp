/*
 * Fills a list with 30 numbered rows and wires three buttons that scroll it to the bottom, the top
 * or a fixed row. A tap on a row closes the screen.
 */
#include "Game/UI/TestUI.h"

#include "Engine/UI/Text.h"

namespace Game
{
namespace
{
constexpr int TEST_ROWS = 30;
// Counted from 0, so the row it names shows the number 18.
constexpr int TEST_CENTER_ROW = 17;
}

class TestUI::TestCell final : public BaseCell
{
public:
    explicit TestCell(SceneObject& sceneObject) : BaseCell(sceneObject)
    {
        UIHelper::SetOnClick(GetTransform(), [this] {
            Log::Info("click");
            _ui->Close();
        });
    }

    void Refresh(BaseUI& ui, int data)
    {
        // The click handler is set before any screen is known, so a cell must be refreshed before
        // it is tapped.
        _ui = &ui;
        _text.SetText(std::to_string(data + 1));
    }

private:
    Text& _text = Child<Text>("Text");
    BaseUI* _ui = nullptr;
};

void TestUI::View::OnCreate()
{
    _list.SampleChildren();
    _list.Bind<TestCell, int>("Item", [this](int, TestCell& cell, int data) { cell.Refresh(*Ui(), data); });
    for (int data = 0; data < TEST_ROWS; ++data)
        _list.Add("Item", data);

    UIHelper::SetOnClick(Child("Bottom"), [this] { _list.GotoBottom(); });
    UIHelper::SetOnClick(Child("Top"), [this] { _list.GotoTop(); });
    UIHelper::SetOnClick(Child("Center"), [this] { _list.Goto(TEST_CENTER_ROW, -1); });
}
}

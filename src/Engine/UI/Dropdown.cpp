/*
 * Keeps a value, its caption and a list of rows in step. Click copies the rows afresh at each
 * opening and CloseList destroys them, so changed options show the next time the list opens.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{
void Dropdown::SetOptions(std::vector<std::string> options)
{
    _options = std::move(options);
    // Keeps the index, not the text: a value of 4 becomes 2 when there are three new options, and
    // that signals a change.
    SetValue(_value);
}

void Dropdown::SetValue(int index)
{
    // Without options this is 0 and not -1, as std::clamp needs a range that is not reversed.
    const int last = std::max(static_cast<int>(_options.size()) - 1, 0);
    const int before = std::exchange(_value, std::clamp(index, 0, last));
    _caption->SetText(_options.empty() ? "" : _options[_value]);
    if (_value != before)
        OnValueChanged(_value);
}

void Dropdown::Describe(Fields& fields)
{
    Button::Describe(fields);
    fields("options", _options)("value", _value);
    fields("caption", _caption)("list", _list)("row", _row)("blocker", _blocker);
}

void Dropdown::Validate() const
{
    // Click sets the text of each copied row without a check, so the row must have one.
    if (!_caption || !_list || !_row || !_blocker || !_row->GetTransform().FirstInChildren<Text>())
        throw Error("A dropdown needs a caption, a list, a blocker and a row with a text");
}

void Dropdown::OnCreate()
{
    _blocker->OnClick.Add([self = Ref(*this)] { self->CloseList(); });
    SetValue(_value);
}

void Dropdown::OnDisable()
{
    Button::OnDisable();
    CloseList();
}

void Dropdown::Click()
{
    // A click on the rim of the open list comes here too.
    if (_list->IsActive())
    {
        CloseList();
        return;
    }

    for (int index = 0; index < std::ssize(_options); ++index)
    {
        SceneObject& object = _row->Owner().Instantiate(_row->GetTransform().Parent());
        object.Name = fmt::format("option{}", index);
        object.GetTransform().FirstInChildren<Text>()->SetText(_options[index]);
        object.SetActive(true);

        Toggle& row = object.Get<Toggle>();
        row.SetOn(index == _value);
        row.OnClick.Add([self = Ref(*this), index] {
            // Comes first, so that handlers of OnValueChanged find the list closed.
            self->CloseList();
            self->SetValue(index);
        });
        _rows.emplace_back(row);
    }
    _list->SetActive(true);
}

void Dropdown::CloseList()
{
    // The member is emptied before any row is destroyed, so a second call finds nothing left to
    // do.
    for (const Ref<Toggle>& row : std::exchange(_rows, {}))
        if (row)
            row->Owner().Destroy();
    if (_list)
        _list->SetActive(false);
}
}

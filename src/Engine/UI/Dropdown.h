#pragma once

#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace Engine
{
/// A button that shows one of some options, and opens a list of them all. The rows are named "option0", "option1"...
class Dropdown final : public Button
{
public:
    Signal<int> OnValueChanged;

    [[nodiscard]] const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    [[nodiscard]] int Value() const { return _value; }
    void SetValue(int index);  ///< Clamped to the options. Signals a change.

    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void Click() override;
    void CloseList();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _caption;
    Ref<Transform> _list;  ///< Active while open.
    Ref<Toggle> _row;      ///< Inactive, and copied for each option.
    Ref<Button> _blocker;  ///< Covers the screen behind the list.
    std::vector<Ref<Toggle>> _rows;
};
}

/*
 * Turns the two overloads of the platform's alert call into requests to the dialog service, one
 * button or two, and moves the callback along to receive the answer.
 */
#include "Frameworks/Velkor.Runtime/Platform.h"

namespace Velkor
{
void Platform::ShowAlertDialog(const std::string& title, const std::string& msg, const std::string& btn,
                               TextCallback cb)
{
    Dialogs().ShowAlertDialogWithSingleButton(title, msg, btn, std::move(cb));
}

void Platform::ShowAlertDialog(const std::string& title, const std::string& msg, const std::string& btn1,
                               const std::string& btn2, TextCallback cb)
{
    Dialogs().ShowAlertDialogWithMultipleButtons(title, msg, {btn1, btn2}, std::move(cb));
}
}

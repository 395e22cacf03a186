#pragma once

#include <string>

namespace Desktop
{
/// Shows a web page in the user's browser, without waiting for it, while an application runs. Any other kind of address
/// is refused. What the desktop's opener says is logged; when it cannot open the page, the player is told that this
/// device cannot, and the log says why.
void OpenInBrowser(const std::string& url);
}

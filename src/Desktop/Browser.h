#pragma once

#include <string>

namespace Desktop
{
/// Shows a web page in the user's browser, without waiting for it. Any other kind of address is refused.
void OpenInBrowser(const std::string& url);
}

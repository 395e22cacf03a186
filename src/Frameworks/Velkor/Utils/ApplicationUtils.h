#pragma once

namespace Velkor::Utils
{
class ApplicationUtils
{
public:
    /// Version 1.2.3 gives 10203. Throws when a part is not an integer.
    [[nodiscard]] static int GetVersionCode();
};
}

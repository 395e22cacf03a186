#pragma once

namespace Game::CNAUtils
{
/// The hook for limiting a minor's play. No limit applies in this build.
inline void CheckAdult() {}
}

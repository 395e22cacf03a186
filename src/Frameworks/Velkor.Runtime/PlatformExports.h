#pragma once

namespace Velkor
{
/// Marks the platform's types and members that a script binding would be given.
void MarkPlatformExports();
}

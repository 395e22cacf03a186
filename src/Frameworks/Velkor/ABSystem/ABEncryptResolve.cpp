/*
 * Joins an optional key override with the configured default key, and reads the IV from the
 * settings.
 */
#include "Frameworks/Velkor/ABSystem/ABEncryptResolve.h"

#include "Engine/Core/Application.h"

namespace Velkor::ABSystem
{
std::string ABEncryptResolve::GetKey()
{
    const std::string defaultKey = Engine::Application::Setting("manifestKey");
    // With a long enough default key, an override of 5 characters takes 11 from it to make 16, and
    // one of 20 takes 12 to make 32.
    return _key ? (*_key + defaultKey).substr(0, _key->size() < 16 ? 16 : 32) : defaultKey;
}

std::string ABEncryptResolve::GetIV()
{
    return Engine::Application::Setting("manifestIv");
}
}

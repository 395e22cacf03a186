#pragma once

#include "Frameworks/Velkor.Runtime/PlatformServices/PlatformService.h"

namespace Velkor::PlatformServices
{
/// Sign-in with Facebook. The business token is the account's passport, and the user's identifier its token.
class SocialFacebook
{
public:
    static SocialFacebook& Instance();

    /// A sign-in that fails calls the last sign-out's callback, and never `complete`.
    bool SignIn(TextCallback complete);
    bool SignOut(TextCallback complete);
    [[nodiscard]] bool IsAuthenticated() const;

    void FacebookDidFinishSignIn(const std::string& json);
    void FacebookDidFinishSignOut() {}

private:
    SocialFacebook() = default;

    void FinishWithStoredAccount() const;

    TextCallback _onSignIn;
    TextCallback _onSignOut;
};
}

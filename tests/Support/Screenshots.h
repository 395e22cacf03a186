#pragma once

#include "Support/Journey.h"

namespace Testing
{
/// Journeys that show each screen. When SKARVEL_SCREENSHOTS names a folder they write en/<Screen>.png and
/// cn/<Screen>.png into it; SKARVEL_SCREEN=1080x2400 picks another phone.
///
///     TEST_F(Screenshots, Mail)
///     {
///         InBothLanguages([&] {
///             PrepareVeteran();
///             Boot();
///             OpenUI<MailUI>();
///             Shoot<MailUI>();
///         });
///     }
class Screenshots : public Journey
{
protected:
    Screenshots();

    /// Launches `play` once in each language, each time with an empty data folder.
    void InBothLanguages(const Action& play);

    /// Waits for the screen, and `seconds` more for it to come to rest. A variant is added to the name: MailUI-empty.
    template <class UI>
    void Shoot(std::string_view variant = "", float seconds = 0.7f)
    {
        WaitFor<UI>();
        Wait(seconds);
        const std::string name = TypeName(typeid(UI));
        Shoot(fmt::format("{}{}{}", name.substr(name.rfind(':') + 1), variant.empty() ? "" : "-", variant));
    }

    /// What shows now, under any name.
    void Shoot(std::string_view name) const;
};
}

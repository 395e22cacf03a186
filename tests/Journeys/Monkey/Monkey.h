#pragma once

#include "Engine/Core/Random.h"
#include "Journeys/Monkey/FlakyServer.h"
#include "Journeys/Monkey/Targets.h"
#include "Support/Journey.h"

namespace Testing
{
/// A player without a plan, on a bad network, with an unsteady frame rate. `Host.Seed` decides all that it does; only
/// the order in which the server takes simultaneous requests can differ between two runs.
class Monkey : public Journey
{
protected:
    Monkey();

    /// Boots in fair weather: nothing but a restart gets a player past a login that has failed.
    void Wake();

    /// Taps and drags for so long, or until the test has failed.
    void Romp(double seconds);

    /// In fair weather, taps its way out of any battle and into a new one. Throws unless that battle gets under way.
    void ReturnToBattle();

    /// Seconds of game time so far.
    [[nodiscard]] double Played() const { return _played; }

    /// The screens that it has seen and the requests that it has caused.
    [[nodiscard]] std::string Report() const;

private:
    using Weather = FlakyServer::Weather;

    [[nodiscard]] bool Chance(float share) { return _dice.Range(0.0f, 1.0f) < share; }
    [[nodiscard]] Vector2 Anywhere();
    [[nodiscard]] std::optional<Target> Aim();

    void Frame();
    void Idle(float seconds);
    void CheckBattlePause();

    void ChangeWeather();
    void ChangeMood();
    void JumpClock();
    void Move();
    void Touch(const Target& target);
    void Swipe(Vector2 from);
    void Interrupt(Vector2 point);

    /// Taps the first of `route` that is in reach, or else any other control, until `arrived`.
    void FindWay(std::initializer_list<std::string_view> route, const std::function<bool()>& arrived,
                 std::string_view where);

    RandomStream _dice;
    Finger _finger{[this] { Frame(); }};
    Finger _otherFinger{[this] { Frame(); }, 1};
    std::atomic<std::chrono::seconds> _serverLead{};
    std::optional<FlakyServer> _network;

    double _played = 0;
    double _weatherEnds = 0;
    double _moodEnds = 0;
    float _frameSeconds = FRAME;
    bool _isAbsorbed = false;  ///< It stays on its tab, or sees its battle through.

    std::map<std::string, int> _touches;
    std::set<std::string> _screens;
};
}

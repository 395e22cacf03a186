/*
 * Stands between the listener and the real service and decides whether a request is served, lost,
 * repeated or refused. The listener calls `Handle`, which waits out a stall, draws a mishap and
 * then passes the request on or not. One mutex guards the weather, the counters and the expired
 * cookies, and it is held while the service works, so requests are served one at a time.
 */
#include "Journeys/Monkey/FlakyServer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "pb/statuscode.pb.h"

namespace Testing
{
FlakyServer::FlakyServer(const LocalServer::Options& options)
    : _seed(options.Seed), _service(options), _listener(std::bind_front(&FlakyServer::Handle, this))
{
}

void FlakyServer::SetWeather(Weather weather)
{
    const std::scoped_lock lock(_mutex);
    _weather = weather;
    _weatherChanged.notify_all();
}

std::map<std::string, int> FlakyServer::Traffic() const
{
    const std::scoped_lock lock(_mutex);
    return _traffic;
}

LocalServer::Response FlakyServer::Handle(const LocalServer::Request& request)
{
    constexpr int LOST_IN_TRANSIT = 504;

    std::unique_lock lock(_mutex);
    _weatherChanged.wait(lock, [this] { return !IsStalled(); });

    // `sizeof` counts the terminating zero, so 9 characters go: the 8 of the prefix and one more
    // after it.
    const std::string route = request.Path.substr(sizeof "/op/C_GS");
    switch (DrawMishap(route))
    {
    case Mishap::LoseRequest: return {LOST_IN_TRANSIT};
    // The service does its work here, though the client sees the same failure as for a lost
    // request.
    case Mishap::LoseAnswer: _service.Handle(request); return {LOST_IN_TRANSIT};
    case Mishap::Repeat:
        Engine::Log::Info("[Network] repeats {}", route);
        _service.Handle(request);
        break;
    case Mishap::ExpireCookie: _expiredCookies.insert(request.Cookie); break;
    case Mishap::None: break;
    }
    if (!request.Cookie.empty() && _expiredCookies.contains(request.Cookie))
        return {pb::COOKIE_EXPIRE};
    return _service.Handle(request);
}

FlakyServer::Mishap FlakyServer::DrawMishap(const std::string& route)
{
    // Requests of one frame arrive in any order, so none's fate may depend on another route's.
    Engine::RandomStream dice(std::hash<std::string>()(fmt::format("{} {} {}", _seed, route, ++_traffic[route])));
    if (_weather == Weather::Offline)
        return Mishap::LoseRequest;
    if (_weather == Weather::Deaf)
        return Mishap::LoseAnswer;
    if (_weather == Weather::Forgetful && route != "SERVER" && route != "LOGIN")
    {
        constexpr std::array ATTEMPTS = {Mishap::ExpireCookie, Mishap::LoseRequest, Mishap::None};
        // The count is per route and survives a change of weather. Attempts 0, 1 and 2 expire the
        // cookie, get lost and pass; attempt 3 expires the cookie again.
        return ATTEMPTS[_forgottenAttempts[route]++ % ATTEMPTS.size()];
    }
    if (_weather == Weather::Rough && dice.Range(0, 2) == 0)
        return static_cast<Mishap>(dice.Range(0, static_cast<int>(Mishap::None)));
    return Mishap::None;
}
}

#pragma once

#include "LocalServer/HttpsListener.h"
#include "LocalServer/Service.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

namespace Testing
{
/// The local server at the far end of a network that loses, repeats and delays requests, and expires their cookies.
class FlakyServer
{
public:
    enum class Weather
    {
        Fair,
        Rough,      ///< Every other request meets with a mishap.
        Forgetful,  ///< Logins work, but cookies expire and resent requests get lost, with no wait screen up for them.
        Offline,    ///< No request arrives.
        Deaf,       ///< Every request is served, and no answer comes back.
        Stalled,    ///< Requests wait for other weather, and are then served in any order.
    };

    explicit FlakyServer(const LocalServer::Options& options);
    ~FlakyServer() { SetWeather(Weather::Fair); }

    [[nodiscard]] const LocalServer::HttpsListener& Listener() const { return _listener; }

    void SetWeather(Weather weather);
    [[nodiscard]] bool IsStalled() const { return _weather == Weather::Stalled; }

    /// How many requests each route has had.
    [[nodiscard]] std::map<std::string, int> Traffic() const;

private:
    enum class Mishap
    {
        LoseRequest,
        LoseAnswer,
        Repeat,
        ExpireCookie,
        None,
    };

    LocalServer::Response Handle(const LocalServer::Request& request);
    [[nodiscard]] Mishap DrawMishap(const std::string& route);

    const uint64_t _seed;
    mutable std::mutex _mutex;
    std::condition_variable _weatherChanged;
    Weather _weather = Weather::Fair;
    std::map<std::string, int> _traffic;
    std::map<std::string, size_t> _forgottenAttempts;
    std::set<std::string> _expiredCookies;
    LocalServer::Service _service;
    LocalServer::HttpsListener _listener;
};
}

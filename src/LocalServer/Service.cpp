/*
 * Answers the requests of both servers: the path leads either to the sign-in or to a game route.
 * One mutex is held for the whole of each request, because the sessions, the dice and the database
 * are shared. The sign-in has to come first, since it alone adds the cookie by which a game route
 * finds its user. A route then works on a player loaded from the database, whose record is saved
 * if the operation succeeds. An exception on the way is logged and becomes a 500.
 */
#include "LocalServer/Service.h"

#include "Engine/Core/Log.h"
#include "LocalServer/Database.h"
#include "LocalServer/Operations/Operations.h"
#include "LocalServer/Routes.h"
#include "LocalServer/Secrets.h"

#include <mutex>
#include <unordered_map>

namespace LocalServer
{
class Service::State
{
public:
    explicit State(Options options)
        : _options(std::move(options)), _tables(_options.ReadTable), _database(_options.DatabaseFile),
          _dice(_options.Seed)
    {
    }

    Response Handle(const Request& request)
    {
        const std::scoped_lock lock(_mutex);
        if (request.Path == "/op/C_BS_SERVER")
            return AssignServer(request);
        const Route route = FindRoute(request.Path);
        return route ? Run(route, request) : Response{404};
    }

private:
    /// The balance server's one operation. The game server that it names is this one.
    Response AssignServer(const Request& request)
    {
        pb::SERVER server;
        if (!server.ParseFromString(request.Body))
            return {400};

        pb::SERVER_RESULT result;
        result.set_serveraddr(request.Origin);
        result.set_appstoreaddr(_options.AppStoreUrl);
        // Both refusals come before OpenAccount, so a refused client leaves no account behind.
        if (server.jscode().empty())
            result.set_result(pb::PARAM_ERR);
        else if (server.appversion() < _options.MinimumAppVersion)
            result.set_result(pb::NEED_UPDATE_APP);
        else
        {
            const int64_t uid = _database.OpenAccount(server.jscode());
            result.set_result(pb::SUCCESS);
            result.set_openid(OpenIdOf(uid));
            result.set_cookie(RandomToken());
            // A second sign-in adds another cookie for the same user and leaves the earlier ones
            // in place.
            _sessions[result.cookie()] = uid;
        }
        return {200, result.SerializeAsString()};
    }

    Response Run(Route route, const Request& request)
    {
        const auto session = _sessions.find(request.Cookie);
        if (session == _sessions.end())
            return {pb::COOKIE_EXPIRE};
        const int64_t uid = session->second;
        const int64_t now = std::chrono::system_clock::to_time_t(_options.Now());

        // Begun before the load, so that reading and saving the record share one transaction.
        auto transaction = _database.Begin();
        Player player(uid, _database.Load(uid), _tables, now);
        const std::optional<Outcome> outcome =
            route({player, _tables, _database, _dice, _options, request.Cookie, now}, request.Body);
        if (!outcome)
            return {400};

        // After a refused operation the record is not saved, so whatever the route changed in
        // player ends with this local object.
        if (outcome->Succeeded)
        {
            _database.Save(uid, player.Record());
            transaction.commit();
        }
        return {200, outcome->Answer};
    }

    // Members are initialised in order of declaration, and the tables, database and dice are made
    // from _options, which must therefore stay first.
    const Options _options;
    const Tables _tables;
    Database _database;
    Dice _dice;
    std::unordered_map<std::string, int64_t> _sessions;  ///< User ids by cookie.
    std::mutex _mutex;
};

Service::Service(Options options) : _state(std::make_unique<State>(std::move(options))) {}

Service::~Service() = default;

Response Service::Handle(const Request& request)
{
    try
    {
        return _state->Handle(request);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("[LocalServer] {} failed: {}", request.Path, error.what());
        return {500};
    }
}
}

#pragma once

#include "LocalServer/HttpsListener.h"
#include "LocalServer/Service.h"
#include "Support/Tables.h"
#include "pb/statuscode.pb.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>

namespace Testing
{
/// A few rows of every table that the server and the player record read, so that tuning the game breaks no test.
const std::vector<Table>& SmallTables();

/// Options for a server on SmallTables that allows cheats and keeps its players in `folder`.
LocalServer::Options SmallServerOptions(const std::filesystem::path& folder);

/// The local server behind real HTTPS, with a record of what it was asked and a way to make it misbehave.
/// Routes are named by their request: "LOGIN".
class TestServer
{
public:
    explicit TestServer(LocalServer::Options options);

    const std::string& Url() const { return _listener.Url(); }
    const std::string& CertificatePem() const { return _listener.CertificatePem(); }

    /// Gives the next `times` requests to a route this response in place of serving them.
    void Answer(const std::string& route, const LocalServer::Response& response, int times = 1);

    /// The next requests to a route fail in transit: before they are served, or after.
    void DropRequest(const std::string& route, int times = 1) { Answer(route, {LOST_IN_TRANSIT}, times); }
    void DropAnswer(const std::string& route, int times = 1);

    /// Answers the next requests to a route with nothing but a failing `Result`.
    void Refuse(const std::string& route, pb::StatusCode result = pb::PARAM_ERR, int times = 1);

    /// Forgets every cookie and keeps every player.
    void Restart();

    /// The requests to a route so far.
    std::vector<LocalServer::Request> Received(const std::string& route) const;

    /// What `Restart` starts with.
    LocalServer::Options Options;

private:
    static constexpr int LOST_IN_TRANSIT = 504;

    LocalServer::Response Handle(const LocalServer::Request& request);

    mutable std::mutex _mutex;
    std::optional<LocalServer::Service> _service;
    std::map<std::string, std::deque<LocalServer::Response>> _answers;
    std::map<std::string, int> _answersToDrop;
    std::map<std::string, std::vector<LocalServer::Request>> _received;
    LocalServer::HttpsListener _listener;
};
}

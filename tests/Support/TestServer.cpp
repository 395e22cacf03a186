/*
 * Runs the real service behind a local listener and lets a test interfere with its answers, route
 * by route. Handle records a request, then either lets the service work and loses its answer, or
 * returns a prepared answer, or passes on what the service says. The test sets this up while
 * requests may arrive on another thread, so the mutex guards the queues, the counters, the record
 * and the service.
 */
#include "Support/TestServer.h"

#include "Engine/Core/Error.h"
#include "Support/NamedMessage.h"

namespace Testing
{
const std::vector<Table>& SmallTables()
{
    // Built at the first call and shared from then on. Rows refer to one another by number: pet
    // 10202 stands in logic-Unit, view-Unitview and gacha-Gachapetweight1, so a number has to be
    // changed in all of its places.
    static const std::vector<Table> TABLES = {
        {"player-Configplayer",
         {"index: 1 actionPointsMax: 10 actionPointsRefreshTime: 3600 actionPointsNeed: 4 actionPointsFailReturn: 1 "
          "gachaNeedSkarvelsCoinOne: 100 gachaNeedSkarvelsCoinTen: 900 idleRewardsOutputTimeSecond: 300 "
          "idleRewardsOutputMaxSecond: 3000 idleRewardsPetCountLimit: 2 initialItem: '30001:2|40002:1' "
          "guideRewardsType: 20001 guideRewardsCount: 10"}},
        {"level-Level",
         {"level: 1 petUnlock: 1 idleRewardsItemType: 20002 idleRewardsItemCount: 5 idleRewardsItemWeight: 1000",
          "level: 2 petUnlock: 3 idleRewardsItemType: [20002, 30001] idleRewardsItemCount: [7, 1] "
          "idleRewardsItemWeight: [1000, 0] idleRewardsPetType: 10101 idleRewardsPetWeight: 1000"}},
        {"level-Leveldrops", {"level: 1 dropsItem: 20002 dropsItemCount: 60", "level: 2"}},
        {"level-Levelfirstclearrewards",
         {"level: 1 rewardsItemType: 20002 rewardsItemCount: 100 rewardsPetType: 10102 rewardsPetCount: 1",
          "level: 2"}},
        {"logic-Unit",
         {"type: 2", "type: 101", "type: 102", "type: 10101", "type: 10102", "type: 10104", "type: 10201",
          "type: 10202", "type: 10204"}},
        {"view-Unitview", {"type: 10202 name: 'Frog' skinLevel: 1"}},
        {"skill-Masterskill", {"type: 2010", "type: 10100"}},
        {"item-Itempage",
         {"type: ITEM_CLASS_BAIT min: 30001 max: 30999", "type: ITEM_CLASS_FISH min: 40001 max: 40999"}},
        {"item-Fish",
         {"type: 40001 rare: 1 materialType: MATERIAL_STR", "type: 40002 rare: 2 materialType: MATERIAL_STR"}},
        {"fish-Fishbait", {"type: 30001 fishPower: 100", "type: 30002 fishPower: 1100"}},
        {"fish-Fishrare",
         {"fishRare: 1 divisor: 1 probabilityMax: 1000",
          "fishRare: 2 fishPowerThreshold: 100 divisor: 1 probabilityMax: 1000"}},
        {"pet-Petcombine",
         {"rare: 1 materialType: SAME_PET materialRare: 1 materialCount: 2 targetRare: 2",
          "rare: 4 materialType: [SAME_PET, ANY_PET] materialRare: [2, 2] materialCount: [1, 1] targetRare: 5"}},
        {"pet-Petleveluptype", {"petType: 101 materialType: MATERIAL_STR", "petType: 102 materialType: MATERIAL_STR"}},
        {"pet-Petleveluplevel",
         {"level: 1 materialRare: 1 materialCount: 2", "level: 2 materialRare: 2 materialCount: 1",
          "level: 3 materialRare: 1 materialCount: 1"}},
        {"gacha-Gacharareweight1", {"rare: 2 weight: 3", "rare: 3 weight: 0", "rare: 4 weight: 1"}},
        {"gacha-Gachapetweight1",
         {"petType: 10202 petRare: 2 weight: 1", "petType: 10203 petRare: 3 weight: 1",
          "petType: 10204 petRare: 4 weight: 1"}},
        {"talent-Talenttree",
         {"level: 1 points: [11, 12] obtainNeedItem: 20002 obtainNeedCount: 100 changeNeedItem: 20001 changeNeedCount: "
          "10",
          "level: 2 points: 21 obtainNeedItem: 20002 obtainNeedCount: 50"}},
        {"tutorial-Tutorial", {"type: 1", "type: 7", "type: 8"}},
        {"eventlogin-Eventloginrewards",
         {"day: 1 rewardsItemType: 20001 rewardsItemCount: 200", "day: 2 rewardsPetType: 10104 rewardsPetCount: 1"}},
        {"iap-Skarvelscoin", {"id: 1001 identifier: 'skarvel.coin' price: 1.5 item: 20001 count: 550"}},
        {"iap-Firstrecharge", {"id: 2001 identifier: 'skarvel.first' price: 1 petType: 10104 petCount: 1 buyLimit: 1"}},
        {"iap-Monthlycard",
         {"id: 3001 identifier: 'skarvel.sub_month' validDays: 2 dailyItemType: 20001 dailyItemCount: 50"}},
        {"iap-Levelpacket", {}},
    };
    return TABLES;
}

LocalServer::Options SmallServerOptions(const std::filesystem::path& folder)
{
    const auto read = [](const std::string& name) {
        // The result of find is used unchecked, so any table that the service reads must be listed
        // in SmallTables, even one without rows such as iap-Levelpacket.
        return Serialise(*std::ranges::find(SmallTables(), name, &Table::Key)).Bytes;
    };
    return {.DatabaseFile = folder / "players.db", .ReadTable = read, .AllowCheats = true};
}

// The service is built from the member Options, since the parameter has been moved from. The
// listener comes last in this list, as its callback leads to the service.
TestServer::TestServer(LocalServer::Options options)
    : Options(std::move(options)), _service(Options),
      _listener([this](const LocalServer::Request& request) { return Handle(request); })
{
}

void TestServer::Answer(const std::string& route, const LocalServer::Response& response, int times)
{
    const std::scoped_lock lock(_mutex);
    // Appends that many copies behind those already waiting. After a call with answer A twice and
    // one with B once, the route gives A, A, B, and then the service's own answers again.
    _answers[route].insert(_answers[route].end(), times, response);
}

void TestServer::DropAnswer(const std::string& route, int times)
{
    const std::scoped_lock lock(_mutex);
    // Adds to what is still to be dropped, so two calls with 1 lose two answers.
    _answersToDrop[route] += times;
}

void TestServer::Refuse(const std::string& route, pb::StatusCode result, int times)
{
    // The answer is the route's own result message with nothing but its Result set, so the client
    // parses it as it would the service's.
    const auto answer = ParseNamed(route + "_RESULT", fmt::format("Result: {}", static_cast<int>(result)));
    // Answer takes the lock itself, so it is not held here.
    Answer(route, {.Body = answer->SerializeAsString()}, times);
}

void TestServer::Restart()
{
    const std::scoped_lock lock(_mutex);
    // Destroys the old service and starts one on the same Options. What is in the database file
    // remains, while what the service held in memory is gone. The listener and the prepared
    // answers are untouched, so the client can keep its address.
    _service.emplace(Options);
}

std::vector<LocalServer::Request> TestServer::Received(const std::string& route) const
{
    const std::scoped_lock lock(_mutex);
    const auto found = _received.find(route);
    // A copy, which the test can go through after the lock is released while more requests come
    // in.
    return found == _received.end() ? std::vector<LocalServer::Request>() : found->second;
}

LocalServer::Response TestServer::Handle(const LocalServer::Request& request)
{
    // Held while the service works, so requests are handled one at a time and Restart cannot
    // replace the service in the middle of one.
    const std::scoped_lock lock(_mutex);
    // sizeof counts the closing zero, so 9 characters are cut: the 8 of "/op/C_GS" and the
    // separator after them. "/op/C_GS_LOGIN" becomes "LOGIN". Other paths are kept whole.
    const std::string route = request.Path.starts_with("/op/") ? request.Path.substr(sizeof "/op/C_GS") : request.Path;
    _received[route].push_back(request);

    // Drops come before prepared answers. With one of each on a route, the first request reaches
    // the service and loses its answer, the second gets the prepared one, and the third is served
    // normally.
    if (int& toDrop = _answersToDrop[route]; toDrop > 0)
    {
        --toDrop;
        // The request takes full effect on the server though the client does not learn of it,
        // which is the case that a retry has to cope with.
        _service->Handle(request);
        return {LOST_IN_TRANSIT};
    }

    auto& answers = _answers[route];
    // A prepared answer stands in for the service, which does not see that request, so the
    // player's data stays as it was.
    if (answers.empty())
        return _service->Handle(request);
    LocalServer::Response response = std::move(answers.front());
    answers.pop_front();
    return response;
}
}

/*
 * Runs the whole game against a local server, with the test's clock behind both. The Prepare
 * methods write the player's record straight into the server's database, so they belong before the
 * login. Start brings up the server, the device and the game, and Boot also waits for the login.
 * Launch plays an earlier run in a subprocess, so that only what it stored and the time it reached
 * carry over. Logged errors that are not allowed fail the test in TearDown or Kill.
 */
#include "Support/Journey.h"

#include "Engine/Net/HttpClient.h"
#include "Engine/Storage/SettingsStore.h"
#include "Frameworks/Velkor/ABSystem/ABPathResolve.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/NetLoadingUI.h"
#include "LocalDevice/Device.h"
#include "LocalServer/Database.h"
#include "LocalServer/Player.h"
#include "SetUp.h"
#include "Support/Messages.h"

#include <sstream>

namespace Testing
{
using LocalServer::PlayerRecord;

namespace
{
constexpr float BOOT_SECONDS = 60;
constexpr float SETTLE_SECONDS = 0.5f;

/// Enough for a screen's first opening to bring its view.
constexpr int LOAD_FRAMES = 5;

/// Spares the game the copying of its archives, which takes a frame and a write to the disk for each.
void LinkArchives(const Host& host)
{
    const std::filesystem::path folder = host.DataFolder / ABPathResolve::ROOT_NAME;
    // False when the folder is already there, as after an earlier launch; its contents are then
    // left alone.
    if (!create_directory(folder))
        return;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(host.PackageFolder))
        if (file.extension() == ".zip")
            create_symlink(file, folder / file.filename());
}

/// Of several entries for one item, the last one counts.
void MergeItems(pb::Role& role)
{
    Repeated<pb::StItemElem> merged;
    for (const pb::StItemElem& item : role.items())
    {
        // A known type is overwritten in place and a new one is appended: types 1, 2, 1 leave two
        // entries, the first with the last one's values.
        const auto earlier = std::ranges::find(merged, item.itemtype(), &pb::StItemElem::itemtype);
        (earlier == merged.end() ? *merged.Add() : *earlier) = item;
    }
    *role.mutable_items() = merged;
}
}

Journey::Journey()
{
    ServerOptions.ReadTable = LocalServer::TablesOfPackage(Host.PackageFolder);
    ServerOptions.Now = Host.Clock;
}

void Journey::Prepare(const std::string& role)
{
    EditRecord([&](PlayerRecord& record) {
        // Merging keeps the fields that the text does not name. Repeated fields grow instead of
        // being replaced, which is why the items are merged afterwards.
        if (!google::protobuf::TextFormat::MergeFromString(role, record.mutable_role()))
            throw Error("\"{}\" is not a pb.Role", role);
        MergeItems(*record.mutable_role());
        // Keeps the last id at or above every pet's, so that a later pet does not get one in use:
        // a last id of 6 with pets 4 and 9 becomes 9.
        for (const pb::Pet& pet : record.role().pets())
            record.set_lastpetid(std::max(record.lastpetid(), pet.id()));
    });
}

void Journey::PrepareVeteran(const std::string& role)
{
    // The caller's text comes last, so a CurrentStage in it replaces the 5, while Tutorial entries
    // in it add to the list.
    Prepare("CurrentStage: 5 Tutorial: [1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15] " + role);
}

void Journey::PrepareMail(const std::string& mail)
{
    EditRecord([&](PlayerRecord& record) {
        record.set_lastmailid(record.lastmailid() + 1);
        record.set_hasunfetchedmail(true);
        pb::Mail& added = *record.add_mails();
        added.set_mid(record.lastmailid());
        added.mutable_createat()->set_seconds(std::chrono::system_clock::to_time_t(Now));
        // Merged last, so the text can override the id and the date set above.
        added.MergeFrom(Parse<pb::Mail>(mail));
    });
}

void Journey::EditRecord(const std::function<void(PlayerRecord&)>& edit)
{
    LocalServer::Database database(DatabaseFile());
    // One transaction spans the load, the edit and the save. When `edit` throws, as Prepare does
    // on text that does not parse, neither the save nor the commit is reached.
    auto transaction = database.Begin();
    const int64_t uid = database.OpenAccount(LoginCode());
    const LocalServer::Tables tables(ServerOptions.ReadTable);
    LocalServer::Player player(uid, database.Load(uid), tables, std::chrono::system_clock::to_time_t(Now));
    edit(player.Record());
    database.Save(uid, player.Record());
    transaction.commit();
}

PlayerRecord Journey::ServerRecord() const
{
    LocalServer::Database database(DatabaseFile());
    return database.Load(database.OpenAccount(LoginCode()));
}

std::string Journey::LoginCode() const
{
    // Asks a device on the same data folder as the one that Start gives the game, so both come to
    // the same account.
    return LocalDevice::Device(Host.DataFolder).Facts().UniqueIdentifier;
}

TestServer& Journey::Server()
{
    if (!_server)
    {
        ServerOptions.DatabaseFile = DatabaseFile();
        ServerOptions.Seed = static_cast<uint32_t>(Host.Seed);
        _server.emplace(ServerOptions);
        Host.Settings["serverUrl"] = _server->Url();
        Host.TrustedCertificate = _server->CertificatePem();
    }
    return *_server;
}

void Journey::Start()
{
    // Must come before the engine is made, as it writes the server's address and certificate into
    // `Host`.
    std::ignore = Server();
    Host.Native = std::make_shared<LocalDevice::Device>(Host.DataFolder);
    App.emplace(Host);
    // Stored once the engine is up but before the game starts, so that the game finds it from the
    // beginning.
    if (Language)
        SettingsStore::SetInt("LAN", *Language);
    Game::SetUp::StartGame();
}

void Journey::Boot()
{
    LinkArchives(Host);
    Start();
    Await([] { return SaveManager::Instance().IsOnline(); }, "the login", BOOT_SECONDS);
    Step(LOAD_FRAMES);
    Settle();
}

void Journey::Launch(const Action& play)
{
    if (App || _server)
        throw Error("A launch must be the first in its process to start the game and the server");
    // Set beforehand, so that a run which ends without reaching Kill leaves the clock where it
    // was.
    _endOfLaunch = Now;
    RunInSubprocess([&] {
        try
        {
            play();
        }
        catch (const std::exception& exception)
        {
            // Becomes a test failure here, so that the subprocess still closes the game and
            // reaches Kill.
            ADD_FAILURE() << exception.what();
        }
        // An orderly end. A `play` that calls Kill itself skips this, and the game goes down in
        // the middle of its run.
        App.reset();
        Kill();
    });
    Now = _endOfLaunch;
}

void Journey::Kill()
{
    _endOfLaunch = Now;
    // The subprocess does not come to TearDown, so its log is checked before it exits.
    CheckErrors();
    ExitSubprocess();
}

void Journey::TearDown()
{
    App.reset();
    _server.reset();
    // Comes last, so that errors logged while the game and the server shut down count too.
    CheckErrors();
}

void Journey::CheckErrors() const
{
    std::istringstream errors(Logged.Errors());
    // An allowed error needs to match only a part of the line.
    for (std::string line; std::getline(errors, line);)
        if (std::ranges::none_of(_allowedErrors, [&](const auto& part) { return line.find(part) != line.npos; }))
            ADD_FAILURE() << "Logged: " << line;
}

void Journey::AfterFrame()
{
    // Step finishes transfers before the frame; this also finishes those that the frame has just
    // begun.
    HttpClient::FinishTransfers();
}

void Journey::Await(const std::function<bool()>& done, std::string_view what, float seconds)
{
    // Throws instead of noting a failure, so that a journey stops at the step it missed.
    if (!WaitUntil(done, seconds))
        throw Error("Waited {} s in vain for {}", seconds, what);
}

void Journey::Settle()
{
    // The result is ignored on purpose: if the loading screen stays up longer, the journey goes on
    // regardless.
    std::ignore = WaitUntil([] { return !IsOpen<NetLoadingUI>(); }, SETTLE_SECONDS);
}
}

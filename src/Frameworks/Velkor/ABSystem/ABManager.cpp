/*
 * Makes archives available by name, then loads, shares and releases them. One Init copies the
 * package's archives to the writable folder, the other reads a remote manifest; either must finish
 * before archives can be found. LoadABAsync joins or starts a request, whose group holds the
 * archive and its dependencies from _cacheItems. Update drives the items first and the requests
 * after them, and Complete hands the finished archive to the callers. The asset and scene loaders
 * build on LoadABAsync, and UnloadAB gives the references back.
 */
#include "Frameworks/Velkor/ABSystem/ABManager.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Files.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/Url.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"
#include "Frameworks/Velkor/ABSystem/ABCopier.h"
#include "Frameworks/Velkor/ABSystem/ABGroup.h"
#include "Frameworks/Velkor/ABSystem/ABIndex.h"
#include "Frameworks/Velkor/ABSystem/ABPathResolve.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"

namespace Velkor::ABSystem
{
namespace
{
constexpr std::string_view UNREADY = "[ABManager] can not load asset form unready asset bundle";

// Puts off a callback by one frame, so that it does not run inside the manager's own Update.
void NextFrame(Action callback)
{
    AsyncManager::Instance().WaitFrame(1, std::move(callback));
}
}

// Starts with an empty index, so that Contains answers false before Init instead of meeting a null
// pointer.
ABManager::ABManager(SceneObject& sceneObject) : Manager(sceneObject), _index(std::make_unique<ABIndex>()) {}

ABManager::~ABManager() = default;

// Runs in three steps: copy the manifest, index it, then copy the archives that it lists. Each
// step begins only when the one before it has succeeded, and any failure goes to end.
void ABManager::Init(FinishCallback finish, CopyCallback progress)
{
    Log::Info("Init");
    // A link in the folder's place would have the copies written wherever it leads, so it gives way to a folder.
    const std::filesystem::path folder = ABPathResolve::GetExtendAssetBundlePath();
    std::error_code reportedByTheCopy;
    // symlink_status looks at the link itself, where status would describe what it leads to;
    // remove likewise takes away only the link.
    if (is_symlink(symlink_status(folder, reportedByTheCopy)))
        remove(folder, reportedByTheCopy);
    create_directories(folder, reportedByTheCopy);

    // Without its archives the game cannot go on, and the package cannot be put in place again by waiting.
    const auto end = [finish](const std::string& failure) {
        if (!failure.empty())
            Application::Fail(failure);
        Invoke(finish, failure.empty());
    };
    // Always copied, because a manifest from an earlier package could pass as being in place, and
    // the archives are checked against its sizes. The callback uses this, so the manager must
    // outlive the copying.
    ABCopier::Copy({{ABPathResolve::GetManifestName(false)}}, true, progress,
                   [this, end, progress](const std::string& failure) {
                       if (!failure.empty())
                           return end(failure);
                       if (const std::string unusable = InitManifest(); !unusable.empty())
                           return end(unusable);
                       ABCopier::Copy(_index->Files(), false, progress, end);
                   });
}

void ABManager::Init(const std::string& cdn, FinishCallback finish)
{
    // A non-empty _cdn makes LoadABItem create remote items from here on, even before the manifest
    // has arrived.
    _cdn = ABPathResolve::GetNetAssetBundlePath(cdn);
    const auto transfer = HttpClient::Send({RemoteAddress(ABPathResolve::GetManifestName(false))});
    AsyncManager::Instance().WaitUntil(
        [transfer] { return transfer->IsDone; },
        [this, transfer, finish = std::move(finish)] {
            // Empty also when the transfer failed, so finish has to test both conditions. Here a
            // failure is only reported to the caller and does not end the application.
            const std::string unusable = transfer->Succeeded() ? IndexManifest([&] { return transfer->Body; }) : "";
            if (!unusable.empty())
                Log::Error("{}", unusable);
            Invoke(finish, transfer->Succeeded() && unusable.empty());
        });
}

std::string ABManager::InitManifest()
{
    const std::filesystem::path file = ABPathResolve::GetManifestPath();
    std::error_code unreadable;
    // Only a file known to be missing returns here; when the check itself fails, reading is still
    // tried.
    if (!exists(file, unreadable) && !unreadable)
    {
        Log::Info("[ABManager] can not find asset bundle manifest file!");
        return fmt::format("[ABManager] can not find asset bundle manifest file {}", file.string());
    }
    const std::string unusable = IndexManifest([&] { return ReadFile(file); });
    return unusable.empty() ? "" : fmt::format("{} ({})", unusable, file.string());
}

// Returns the reason for a failure, or an empty text. The read runs inside the try, so an Error
// that it throws is reported just like a bad manifest. The new index is complete before it is
// assigned, so a failure leaves the former one in use.
std::string ABManager::IndexManifest(const std::function<std::string()>& read)
{
    try
    {
        *_index = ABIndex(read());
    }
    catch (const Error& error)
    {
        return fmt::format("[ABManager] can not use the asset bundle manifest : {}", error.what());
    }
    Log::Info("[ABManager] Init successfully");
    return "";
}

bool ABManager::Contains(std::string_view name) const
{
    return _index->Contains(name);
}

void ABManager::LoadABAsync(const std::string& name, std::function<void(ABItem&)> callback,
                            std::function<void(float)> progress)
{
    // There is one pending request per name. A caller that joins it adds callbacks but takes no
    // further references: two calls during one load count once, while a call after the load has
    // completed counts again.
    const auto pending = std::ranges::find(_requests, name, &Request::Name);
    Request& request = pending != _requests.end() ? **pending : StartRequest(name);
    request.Progress.Add(std::move(progress));
    if (callback)
        request.Finish.push_back(std::move(callback));
}

ABManager::Request& ABManager::StartRequest(const std::string& name)
{
    // Resolved before a group or an item is touched, so an unknown name throws without leaving
    // references behind.
    const std::vector<std::string> members = _index->GroupOf(name);
    const auto group = SimplePool<ABGroup>::Instance().Create();
    for (const std::string& member : members)
        group->AddItem(LoadABItem(member));
    // The request lives on the heap, so the returned reference stays good when the vector grows.
    return *_requests.emplace_back(std::make_shared<Request>(Request{name, group}));
}

std::shared_ptr<ABItem> ABManager::LoadABItem(const std::string& name)
{
    const std::string& fileName = _index->GetManifestItem(name).filename();
    // A name not seen before gets a null entry, which is filled through this reference.
    std::shared_ptr<ABItem>& item = _cacheItems[name];
    // An item that was unloaded at once stays cached until the next update, and never loads again.
    if (!item || item->IsUnload())
        item = _cdn.empty()
                   ? std::make_shared<ABItem>(name, ABPathResolve::GetExtendAssetBundlePath() / fileName, false)
                   : std::make_shared<ABItem>(name, RemoteAddress(fileName), true);
    // Runs for cached items too, since each request has to take its own reference.
    item->Load();
    return item;
}

std::string ABManager::RemoteAddress(std::string_view fileName) const
{
    // The file name is escaped, so a character such as a space or # cannot change the address. The
    // base goes in as it is.
    return _cdn + "/" + Url::Escape(fileName);
}

void ABManager::LoadAnyAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                                  std::function<void(const AssetPtr<Asset>&)> callback)
{
    LoadABAsync(assetBundleName, [assetName, callback = std::move(callback)](const ABItem& item) {
        // The callback is not called when the archive could not be opened; the log entry is the
        // only sign.
        if (!item.Main())
            return Log::Error("{} [{}]", UNREADY, assetName);
        // The asset is loaded now and handed over a frame later, with the bound function holding
        // its pointer in between.
        NextFrame(std::bind_front(callback, item.Main()->Load(assetName)));
    });
}

void ABManager::LoadAllAssetsAsync(const std::string& assetBundleName,
                                   std::function<void(const std::vector<AssetPtr<Asset>>&)> callback)
{
    LoadABAsync(assetBundleName, [callback = std::move(callback)](const ABItem& item) {
        if (!item.Main())
            return Log::Error("{}", UNREADY);
        // The assets are captured by value, because item is only a reference for the length of
        // this call.
        NextFrame([callback, assets = item.Main()->LoadAll()] { Invoke(callback, assets); });
    });
}

void ABManager::LoadSceneAsync(const std::string& assetBundleName, const std::string& assetName,
                               std::function<void(Scene&)> callback, bool additive, bool focus)
{
    // Everything is captured by copy, as the lambda runs long after the arguments are gone.
    LoadAssetAsync<Template>(assetBundleName, assetName, [=](const AssetPtr<Template>& layout) {
        if (!layout)
            return Log::Error("[ABManager] [{}] holds no scene [{}]", assetBundleName, assetName);
        Scene& scene = SceneManager::Open(*layout, additive);
        // Done before the callback, which therefore already finds the new scene active.
        if (focus)
            SceneManager::SetActiveScene(scene);
        Invoke(callback, scene);
    });
}

void ABManager::UnloadUnusedAssets(Action callback)
{
    Archive::ReleaseUnused();
    NextFrame(std::move(callback));
}

void ABManager::UnloadAB(const std::string& name)
{
    // Walks the same group as StartRequest, so one call gives back what one started request took,
    // dependencies included.
    for (const std::string& member : _index->GroupOf(name))
        UnloadABItem(member);
}

void ABManager::UnloadABItem(const std::string& name)
{
    // Only lowers the count. Closing is left to a later Update, so a Load that comes before it
    // keeps the archive open.
    if (const auto cached = _cacheItems.find(name); cached != _cacheItems.end())
        cached->second->Dispose();
}

void ABManager::Update()
{
    // Items go first, so that the groups below judge this frame's state, and closed items leave
    // the cache in the same update.
    for (const auto& [name, item] : _cacheItems)
        item->Update();
    std::erase_if(_cacheItems, [](const auto& cached) { return cached.second->IsUnload(); });

    // Callbacks may make requests, which wait for the next update, or dispose of the manager, which ends them all.
    for (const auto& request : std::vector(_requests))
    {
        ABGroup& group = *request->Group;
        // An earlier callback in this loop may have called Dispose, which recycles the groups
        // while this copy of the list still holds their requests.
        if (group.IsRecycled())
            continue;
        group.Update();
        // Reported before completion, so callers get the final progress value ahead of their
        // finish callback.
        request->Progress(group.Progress());
        if (group.IsDone())
            Complete(request);
    }
}

void ABManager::Complete(const std::shared_ptr<Request>& request)
{
    // Holds the item through the callbacks, even if one of them disposes of the manager and
    // empties the cache.
    const std::shared_ptr<ABItem> item = _cacheItems.at(request->Name);
    // Removed before the callbacks run, so one that asks for the same name starts a new request
    // instead of adding to the list being walked here.
    std::erase(_requests, request);
    request->Group->Dispose();

    // These callers have nothing to do with one another, and none would be asked again.
    for (const auto& finish : request->Finish)
        Guarded([&] { finish(*item); });
}

void ABManager::Dispose()
{
    // exchange empties the member before the loop, so nothing reached from here still finds the
    // old items. Ready archives close whatever their count; those still loading are let go.
    for (const auto& [name, item] : std::exchange(_cacheItems, {}))
        item->Unload(true);
    // Returns the groups to the pool, which also marks them for an Update that is still running.
    // The callbacks of these requests are never called.
    for (const auto& request : std::exchange(_requests, {}))
        request->Group->Dispose();
    *_index = {};
}
}

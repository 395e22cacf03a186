#pragma once

// What the request wrappers of Game/Save share. Nothing outside the folder includes this.

#include "Engine/Core/Ranges.h"
#include "Game/Common.h"
#include "Game/Notices.h"
#include "Game/Save/SaveManager.h"
#include "pb/clientmsgtype.pb.h"

namespace Game
{
/// Calls a callback that may be empty.
template <typename Callback, typename... Values>
void Notify(const Callback& callback, const Values&... values)
{
    if (callback)
        callback(values...);
}

/// The same, for later.
template <typename Callback, typename... Values>
Action Notifying(Callback callback, Values... values)
{
    return [=] { Notify(callback, values...); };
}

template <typename Result>
void SendQuietly(const google::protobuf::Message& request, std::function<void(const Result&)> onSuccess,
                 Action onFailure)
{
    SaveManager::SendGameServer<Result>(request, [onSuccess, onFailure](const Result* result) {
        if (result && result->result() == pb::SUCCESS)
            onSuccess(*result);
        else
            Notify(onFailure);
    });
}

/// Sends a request to the game server. The parameter of `onSuccess` names the kind of answer; a missing answer and
/// any status but SUCCESS go to `onFailure`.
template <typename OnSuccess>
void SendQuietly(const google::protobuf::Message& request, OnSuccess onSuccess, Action onFailure = nullptr)
{
    SendQuietly(request, std::function(std::move(onSuccess)), std::move(onFailure));
}

/// The same, with the network toast before `onFailure`.
template <typename OnSuccess>
void SendOperation(const google::protobuf::Message& request, OnSuccess onSuccess, Action onFailure = nullptr)
{
    SendQuietly(request, std::move(onSuccess), [onFailure = std::move(onFailure)] {
        ShowNetworkError();
        Notify(onFailure);
    });
}

template <typename Result>
ItemList GainedItems(const Result& result)
{
    return ToList(result.sync().getitemlist());
}

template <typename Result>
PetList GainedPets(const Result& result)
{
    return ToList(result.getpetlist());
}

template <typename Result>
void SaveRole::Apply(const Result& result)
{
    SyncAll(result.sync());
    if constexpr (requires { result.getpetlist(); })
        AddPets(result.getpetlist());
}
}

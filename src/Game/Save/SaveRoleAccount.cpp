/*
 * Sends a role's signature, identity and admin requests and turns the answers into callback
 * values: the signature or no value, true or false. A failed identity check shows its own tip
 * after SendQuietly, while the other two requests go through SendOperation.
 */
#include "Game/Save/SaveRole.h"

#include "Game/Save/Operation.h"

namespace Game
{
void SaveRole::Signature(const std::string& rawData, std::function<void(const std::optional<std::string>&)> callback)
{
    pb::GET_SIGNATURE request;
    request.set_rawdata(rawData);

    const auto onSuccess = [callback](const pb::GET_SIGNATURE_RESULT& result) { Notify(callback, result.signature()); };
    SendOperation(request, onSuccess, Notifying(callback, std::nullopt));
}

void SaveRole::IDCardAuth(const std::string& name, const std::string& number, OnDone callback)
{
    pb::IDCARD_AUTH request;
    request.set_name(name);
    request.set_idnum(number);

    const auto onSuccess = [callback](const pb::IDCARD_AUTH_RESULT& result) {
        // The number handed to the client comes from the result, not from the argument.
        SaveManager::Instance().Client().SyncIDNum(result.idnum(), true);
        Notify(callback, true);
    };
    SendQuietly(request, onSuccess, [callback] {
        ShowTips("IDCARD_VERIFY_FAILED");
        Notify(callback, false);
    });
}

void SaveRole::Admin(const std::string& cmd, OnDone callback)
{
    pb::ADMIN request;
    request.set_cmd(cmd);

    const auto onSuccess = [callback](const pb::ADMIN_RESULT&) {
        // The callback rides on the login, so it is not told true straight from the command's
        // answer.
        SaveManager::Instance().Login(Notifying(callback, true));
    };
    SendOperation(request, onSuccess, Notifying(callback, false));
}
}

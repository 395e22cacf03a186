/*
 * Forwards the platform's calls for analytics, purchases, support chat, permissions and album to
 * the utility service. Requests that are answered later first put their callback in a static slot,
 * which the service's message handlers call. The shared sign-in record is written and read here as
 * JSON under one key, and its failures do not reach the caller.
 */
#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Frameworks/Velkor.Runtime/Utils/JsonObject.h"

namespace Velkor
{
void Platform::RequestPermissions()
{
    Util().RequestPermissions();
    // Set only after the service call has returned; if that call throws, the flag keeps its old
    // value.
    _haveDelaySendRequestPermissions = true;
}

void Platform::RequestAdvertiseId(TextCallback callback)
{
    // The slot is filled before the request, so a quick answer already finds its callback. A
    // second request replaces the callback of the first.
    OnRequestAdvertiseId = std::move(callback);
    Util().RequestAdvertiseId();
}

void Platform::SetSocialShareData(const std::string& passportType, const std::string& passport,
                                  const std::string& email)
{
    try
    {
        // The field names must match those that GetSocialShareData reads.
        SetShareData(SHARE_KEY, ToJsonText({{"PassportType", passportType},
                                            {"Passport", passport},
                                            {"Email", email},
                                            {"Version", SHARE_VERSION}}));
    }
    catch (const std::exception&)
    {
        // The record only saves the player a sign-in elsewhere.
    }
}

// Gives the passport type, the passport and the email, in that order.
std::array<std::string, 3> Platform::GetSocialShareData()
{
    try
    {
        const JsonObject record = JsonObject::Parse(GetShareData(SHARE_KEY));
        return {record.Text("PassportType"), record.Text("Passport"), record.Text("Email")};
    }
    catch (const std::exception&)
    {
        // An absent or unreadable record comes out as three empty strings, so callers have to test
        // for empty texts and not for an exception.
        return {};
    }
}

void Platform::LogAppEvent(const std::string& key, const std::string& str, const std::string& data)
{
    Util().LogAppEvent(key, str, data);
}

void Platform::LogAppEventAll(const std::string& str, const std::string& data)
{
    // One event becomes three calls with the same name and data; only the channel, passed as the
    // key, differs.
    for (const char* channel : {"facebook", "firebase", "appsflyer"})
        LogAppEvent(channel, str, data);
}

void Platform::LogToutiaoEvent(const std::string& name, const std::string& content)
{
    Util().LogToutiaoEvent(name, content);
}

void Platform::TrackPurchase(const std::string& orderId, const std::string& paymentType, const std::string& productId,
                             const std::string& currency, float price)
{
    Util().TrackPurchase(orderId, paymentType, productId, currency, price);
}

void Platform::TrackCNYPurchase(const std::string& productId, const std::string& currency, float price)
{
    Util().TrackCNYPurchase(productId, currency, price);
}

void Platform::TrackGDTPurchase(const std::string& uniqueKey, const std::string& userId, const std::string& productId,
                                const std::string& currency, float price)
{
    Util().TrackGDTPurchase(uniqueKey, userId, productId, currency, price);
}

void Platform::ShowAIHelp(const std::string& entranceId, const std::string& welcomeMsg)
{
    Util().ShowAIHelp(entranceId, welcomeMsg);
}

void Platform::TakeScreenshotToAlbum(const std::string& des, const std::string& fileName, TextCallback callback)
{
    // Both album methods share this slot, so a save that starts before the last one has answered
    // takes over its callback.
    OnSaveScreenshot = std::move(callback);
    Util().TakeScreenshotToAlbum(des, fileName);
}

void Platform::SaveRenderTextureToAlbum(const Bitmap& renderTarget, const std::string& des, const std::string& fileName,
                                        TextCallback callback)
{
    OnSaveScreenshot = std::move(callback);
    Util().SaveRenderTextureToAlbum(renderTarget, des, fileName);
}
}

/*
 * Plays a journey once per language and saves frames of it in that language's folder. The
 * constructor settles the screen size before anything is launched.
 */
#include "Support/Screenshots.h"

#include "Support/Picture.h"

#include <sstream>

namespace Testing
{
namespace
{
// Indexed by Language, so the order must match the game's language numbers.
constexpr std::array LANGUAGE_FOLDERS = {"en", "cn"};
constexpr float PICTURE_SCALE = 2.0f / 3;
}

Screenshots::Screenshots()
{
    // "1080x2400" reads as 1080, a separator and 2400. A lone "1080" throws.
    if (const char* size = std::getenv("SKARVEL_SCREEN"))
        if (char cross = 0; !(std::istringstream(size) >> Host.ScreenSize.x >> cross >> Host.ScreenSize.y))
            throw Error("SKARVEL_SCREEN takes a size such as 1080x2400, not \"{}\"", size);
}

void Screenshots::InBothLanguages(const Action& play)
{
    // A failure in the first language keeps the second from being played.
    for (int language = 0; language < std::ssize(LANGUAGE_FOLDERS) && !HasFailure(); ++language)
    {
        Language = language;
        Host.DataFolder = Folder.Path() / LANGUAGE_FOLDERS[language];
        std::filesystem::create_directory(Host.DataFolder);
        Launch(play);
    }
}

void Screenshots::Shoot(std::string_view name) const
{
    // Without a wanted folder, no frame is drawn at all.
    if (Picture::IsWanted())
        Picture(PICTURE_SCALE).Save(fmt::format("{}/{}", LANGUAGE_FOLDERS.at(Language.value_or(0)), name));
}
}

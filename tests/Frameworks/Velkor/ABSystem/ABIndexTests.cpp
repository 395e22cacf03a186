/*
 * Feeds damaged manifests to ABIndex, which must either throw an Engine::Error or list plain file
 * names. The key, the folder and the sound manifest come from the running engine fixture.
 */
#include "Frameworks/Velkor/ABSystem/ABIndex.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Files.h"
#include "Frameworks/Velkor/ABSystem/ABEncryptResolve.h"
#include "Frameworks/Velkor/ABSystem/ABPathResolve.h"
#include "Frameworks/Velkor/Utils/AESUtil.h"
#include "Support/EngineTest.h"
#include "Support/Mutator.h"

namespace Velkor::ABSystem
{
namespace
{
using DamagedManifest = Testing::EngineTest;

TEST_F(DamagedManifest, IsRefusedOrNamesOnlyFilesOfTheArchiveFolder)
{
    const std::string key = ABEncryptResolve::GetKey();
    const std::string iv = ABEncryptResolve::GetIV();
    const std::string sound = Engine::ReadFile(Host.PackageFolder / ABPathResolve::GetManifestName(false));
    ASSERT_FALSE(ABIndex(sound).Files().empty());

    // Damage to the encrypted bytes mostly tests decryption. The second set is damaged after
    // decrypting and then encrypted again, so that it gets as far as the parser.
    std::vector<std::string> manifests = Testing::Mutations(sound, 150);
    for (const std::string& plain : Testing::Mutations(Utils::AESUtil::Decrypt(sound, key, iv), 300))
        manifests.push_back(Utils::AESUtil::Encrypt(plain, key, iv));

    const google::protobuf::LogSilencer noComplaintsOfBadUtf8;
    int refused = 0;
    for (const std::string& manifest : manifests)
    {
        try
        {
            for (const ABIndex::File& listed : ABIndex(manifest).Files())
            {
                const std::filesystem::path file = listed.Name;
                // A name with a folder part could lead out of the archive folder.
                ASSERT_TRUE(file.has_filename() && !file.has_parent_path()) << file;
            }
        }
        catch (const Engine::Error&)
        {
            ++refused;
        }
    }
    // Without a single refusal the damage would have tested nothing.
    EXPECT_GT(refused, 0);
}
}
}

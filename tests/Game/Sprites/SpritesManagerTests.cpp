/*
 * Asks SpritesManager for sprites and checks when an image receives them. A first request is
 * answered later, while a sprite loaded before is set within the call, even without naming its
 * archive.
 */
#include "Game/Sprites/SpritesManager.h"

#include "Engine/UI/Image.h"
#include "Support/ArchiveTest.h"

namespace Game::Sprites
{
namespace
{
class SpritesManagerTest : public Testing::ArchiveTest
{
protected:
    static Image& NewImage() { return SceneObject::CreateRect("icon").Add<Image>(); }

    /// Also shows that every earlier request has been answered.
    void Cache(const std::string& archive, const std::string& name)
    {
        Image& image = NewImage();
        Sprites.ReplaceImage(image, archive, name);
        ASSERT_TRUE(WaitUntil([&] { return image.Sprite != nullptr; }));
    }

    SpritesManager& Sprites = SpritesManager::Instance();
};

TEST_F(SpritesManagerTest, ASpriteThatWasLoadedBeforeShowsAtOnce)
{
    Cache("TexturesIcons", "unkonw");
    Image& image = NewImage();
    Sprites.ReplaceImage(image, "unkonw");

    ASSERT_TRUE(image.Sprite);
    EXPECT_EQ(image.Sprite->Name, "unkonw");

    // An unknown name ends by clearing the old sprite rather than leaving it on show.
    Sprites.ReplaceImage(image, "nothing");
    EXPECT_TRUE(WaitUntil([&] { return !image.Sprite; }));
}

TEST_F(SpritesManagerTest, ALateAnswerLeavesAReusedOrDestroyedImageAlone)
{
    Cache("UIIcons", "item_20001");
    Image& reused = NewImage();
    Image& destroyed = NewImage();
    Sprites.ReplaceImage(reused, "UIIcons", "item_20002");
    // This sprite is cached and shows at once, while the answer for item_20002 is still on its way
    // and must not replace it.
    Sprites.ReplaceImage(reused, "UIIcons", "item_20001");
    Sprites.ReplaceImage(destroyed, "UIIcons", "item_20002");
    destroyed.Owner().Destroy();

    // Waiting for a later request ensures that both answers for item_20002 have come in before the
    // check.
    Cache("UIIcons", "item_20003");
    EXPECT_EQ(reused.Sprite->Name, "item_20001");
}
}
}

#include "Desktop/DataFolder.h"

#include "Engine/Core/Error.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Desktop
{
TEST(DataFolder, IsHeldByOneCopyForAsLongAsItRunsWhateverIsRemovedFromIt)
{
    const Testing::TemporaryFolder folder;
    const auto anotherCopy = testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("Another copy"));
    {
        const DataFolder first(folder.Path());
        EXPECT_THAT([&] { DataFolder{folder.Path()}; }, anotherCopy);
        for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
            remove_all(file);
        EXPECT_THAT([&] { DataFolder{folder.Path()}; }, anotherCopy);
    }
    EXPECT_NO_THROW(DataFolder{folder.Path()});
}
}

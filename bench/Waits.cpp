#include "Engine/Core/Application.h"
#include "Figures.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Support/TemporaryFolder.h"

#include <cstdlib>

namespace
{
thread_local int64_t allocations = 0;
}

// Inlined, these would look to the compiler like a mismatch of `new` and `free`.
[[gnu::noinline]] void* operator new(size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(std::max<size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept
{
    std::free(memory);
}

/// Heap allocations for each frame or seconds wait, from its start to its firing or its cancel, once the pools are
/// warm.
BENCH(Waits)
{
    using namespace Velkor;
    constexpr int FRAMES = 1000;
    constexpr int BATCHES = 8;

    const Testing::TemporaryFolder folder;
    Application application({.DataFolder = folder.Path()});
    AsyncManager& manager = AsyncManager::Init(SceneObject::Create("Host"));

    int fired = 0;
    const auto allocationsPerWait = [&] {
        int64_t total = 0;
        for (int frame = 0; frame < FRAMES; ++frame)
        {
            application.Step(1.0f / 60);
            const int64_t before = allocations;
            for (int i = 0; i < BATCHES; ++i)
            {
                manager.WaitFrame(2, [&fired] { ++fired; });
                manager.WaitSeconds(0.04f, [&fired] { ++fired; });
                manager.WaitSeconds(1, [&fired] { ++fired; }).Cancel();
            }
            manager.Update();
            total += allocations - before;
        }
        return static_cast<double>(total) / (FRAMES * BATCHES * 3);
    };

    const double cold = allocationsPerWait();
    const double warm = allocationsPerWait();
    if (cold == 0 || fired == 0)
        throw Error("The waits were not measured");
    Bench::Report("warm_wait_allocations", warm);
}

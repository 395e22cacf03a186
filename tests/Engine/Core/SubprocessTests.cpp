#include "Support/Subprocess.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace Testing
{
namespace
{
rlim_t ProcessLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NPROC, &limit);
    return limit.rlim_cur;
}

/// Lowers the limit in an unprivileged body, and says whether the caller still has its own afterwards.
void ExpectTheCallersLimitToOutliveTheBody()
{
    const rlim_t before = ProcessLimit();
    RunUnprivileged({}, [] {
        const rlimit none{};
        ASSERT_EQ(setrlimit(RLIMIT_NPROC, &none), 0);
    });
    EXPECT_EQ(ProcessLimit(), before);
}
}

/// The engine's tests lower limits in such bodies, and the test after them must not be refused its threads.
TEST(Subprocess, WhatAnUnprivilegedBodyDoesToItsProcessEndsWithIt)
{
    ExpectTheCallersLimitToOutliveTheBody();
    // Most who run the tests are not root, and a caller without privileges takes another way.
    RunUnprivileged({}, ExpectTheCallersLimitToOutliveTheBody);
}
}

#include "Desktop/Browser.h"
#include "Engine/Core/Files.h"
#include "Support/LogCapture.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace Testing
{
namespace
{
namespace fs = std::filesystem;

/// Puts a stand-in for the desktop's opener first on the path. A run writes its arguments, each ended by a line
/// break, to "opened", which appears whole.
class Browser : public testing::Test
{
protected:
    Browser()
    {
        const fs::path opener = Folder.Path() / "xdg-open";
        std::ofstream(opener)
            << "#!/bin/sh\ncd \"$(dirname \"$0\")\" && printf '%s\\n' \"$@\" >part$$ && mv part$$ opened\n";
        permissions(opener, fs::perms::owner_all);
        setenv("PATH", (Folder.Path().string() + ":" + std::getenv("PATH")).c_str(), 1);
    }

    /// What the opener was given, once it has been run; empty if it never is.
    std::string Opened() const
    {
        const fs::path opened = Folder.Path() / "opened";
        for (int i = 0; i < 500 && !exists(opened); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return exists(opened) ? Engine::ReadFile(opened) : "";
    }

    TemporaryFolder Folder;
    LogCapture Logged;
};

TEST_F(Browser, HandsAWebAddressOverAsOneArgumentThatNoShellReads)
{
    const std::string address = fmt::format(
        "https://example.org/?q=a b;touch {0}/run&r=$(touch {0}/run)`touch {0}/run`'\"", Folder.Path().string());
    Desktop::OpenInBrowser(address);
    EXPECT_EQ(Opened(), address + "\n");
    EXPECT_FALSE(exists(Folder.Path() / "run"));
}

TEST_F(Browser, RefusesAnythingButAWebAddress)
{
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "-h", " https://example.org", ""})
        Desktop::OpenInBrowser(address);
    Desktop::OpenInBrowser("http://example.org");
    EXPECT_EQ(Opened(), "http://example.org\n");
    EXPECT_THAT(Logged.Text(Engine::LogLevel::Warning), testing::HasSubstr("file:///etc/passwd"));
}
}
}

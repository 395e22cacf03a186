/*
 * Serves the file calls that the game makes to the native side: it reads files, moves them within
 * the data folder and copies them there from the package. Moves and copies share Run, which lists
 * the files, applies the operation to each and answers after every file and once at the end.
 * Requests for asset packs and expansion files are answered with an error.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Files.h"
#include "LocalDevice/Handlers.h"

#include <nlohmann/json.hpp>

// A relative path starts in the data folder. The package stands in for the asset packs; there are no expansion files.
namespace LocalDevice
{
namespace
{
namespace fs = std::filesystem;

// What sets a move apart from a copy: the names of its two answers and the function applied to
// each file.
struct Operation
{
    const char* ProgressAnswer;
    const char* FinishAnswer;
    void (*Apply)(const fs::path& from, const fs::path& to);
};

void Copy(const fs::path& from, const fs::path& to)
{
    // Without this option, a target left by an earlier run would make the copy throw.
    copy_file(from, to, fs::copy_options::overwrite_existing);
}

void Move(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    // This overload reports a failure instead of throwing, so that the copy below gets its turn.
    rename(from, to, error);
    if (!error)
        return;
    Copy(from, to);  // To another file system.
    // Reached only when the copy has succeeded, since a failed one throws and leaves the source in
    // place.
    remove(from);
}

std::vector<fs::path> FilesOf(const fs::path& source, bool recursive)
{
    if (is_regular_file(source))
        return {source};

    // The list is complete before Run touches a file, so a move never changes a folder that is
    // still being walked. A missing source makes the iterator throw, which Run reports as a
    // failure.
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator entry(source); entry != fs::end(entry); ++entry)
    {
        if (!recursive)
            entry.disable_recursion_pending();
        if (entry->is_regular_file())
            files.push_back(entry->path());
    }
    return files;
}

/// The call's arguments are a tag, a file or folder, the target folder, and whether to descend.
void Run(const Operation& operation, const Call& call, const fs::path& sourceRoot)
{
    std::string failure;
    try
    {
        const fs::path source = sourceRoot / call.Text(1);
        // Targets keep their path relative to this folder. Moving folder "a" to "t" turns
        // a/b/c.txt into t/b/c.txt, while moving the file a/b/c.txt alone gives t/c.txt.
        const fs::path folder = is_directory(source) ? source : source.parent_path();
        const std::vector<fs::path> files = FilesOf(source, call.Flag(3));
        for (size_t i = 0; i < files.size(); ++i)
        {
            const fs::path target = Application::DataFolder() / call.Text(2) / files[i].lexically_relative(folder);
            create_directories(target.parent_path());
            operation.Apply(files[i], target);
            AnswerJson(operation.ProgressAnswer,
                       {{"instance-id", call.Text(0)}, {"total", files.size()}, {"completed", i + 1}});
        }
    }
    catch (const fs::filesystem_error& error)
    {
        // The first failure ends the loop, and files already handled stay at their target. The
        // finish answer is sent in either case, and an empty folder gets that answer alone.
        failure = error.what();
    }
    AnswerJson(operation.FinishAnswer, {{"instance-id", call.Text(0)}, {"error", failure}});
}

NativeValue ReadBytes(const Call& call)
{
    try
    {
        const std::string bytes = ReadFile(Application::DataFolder() / call.Text(0));
        return NativeBytes(bytes.begin(), bytes.end());
    }
    catch (const Error& error)
    {
        // A file that cannot be read costs a warning and gives a default value; the error does not
        // reach the caller.
        Log::Warning("[Device] {}", error.what());
        return {};
    }
}

void MoveFiles(const Call& call)
{
    Run({"FilesystemDidMoveFiles", "FilesystemDidFinishMoveFiles", Move}, call, Application::DataFolder());
}

void CopyAssetFiles(const Call& call)
{
    Run({"FilesystemPlayAssetDidCopyFiles", "FilesystemPlayAssetDidFinishCopyFiles", Copy}, call,
        Application::PackageFolder());
}

void RequestAssetPack(const Call& call)
{
    AnswerJson("FileSystemRequestPlayAssetPack",
               {{"instance-id", call.Text(0)}, {"key", "error"}, {"data", NOT_AVAILABLE}});
}

Method Fails(const char* answer)
{
    // Captures the pointer, not the text, so the name must outlive the method table, as a string
    // literal does.
    return [answer](const Call& call) {
        AnswerJson(answer, {{"instance-id", call.Text(0)}, {"error", NOT_AVAILABLE}});
    };
}
}

Methods FsHandler()
{
    Methods methods{
        {"readFile", ReadBytes},
        {"moveFiles", MoveFiles},
        {"copyPlayAssetFiles", CopyAssetFiles},
        {"requestPlayAssetPack", RequestAssetPack},
        {"requestObbExtractFileCount", Fails("FileSystemDidRequestObbFileCount")},
        {"extractObbFiles", Fails("FilesystemDidFinishExtractObbFiles")},
    };
    return WithLogged(std::move(methods), {"restartDownloadPlayAssetPack", "releasePlayAssetListener"});
}
}

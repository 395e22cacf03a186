#pragma once

#include <filesystem>

namespace Desktop
{
/// The folder of the saves and the log, which is this process's alone for as long as the object lives.
class DataFolder
{
public:
    /// An empty path stands for the XDG data folder. Throws when it cannot be written or another copy holds it.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// The path that the folder will have: an empty path stands for the XDG data folder. Throws when there is none.
    [[nodiscard]] static std::filesystem::path Locate(const std::filesystem::path& path);

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

    /// Whether users other than this one may write in the folder: the group, or everyone.
    [[nodiscard]] bool OthersMayWrite() const;

private:
    std::filesystem::path _path;
    int _lock = -1;
};
}

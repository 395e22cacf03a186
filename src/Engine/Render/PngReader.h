#pragma once

#include "Engine/Render/Bitmap.h"

struct png_struct_def;
struct png_info_def;

namespace Engine
{
/// Decodes a PNG from the top, some rows at a time, so that an atlas need never lie whole in main memory.
/// Whatever meets damage throws.
class PngReader
{
public:
    /// The bytes must outlive the reader.
    explicit PngReader(std::string_view png);
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    [[nodiscard]] glm::ivec2 Size() const { return _size; }

    /// The next rows, or as many as are left.
    [[nodiscard]] Bitmap Read(int rows);

private:
    PngReader();

    png_struct_def* _decoder;
    png_info_def* _header;
    std::string_view _unread;
    glm::ivec2 _size{0};
    int _rowsRead = 0;
};
}

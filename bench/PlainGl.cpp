/*
 * Draws a list's quads with a single GL call, as a baseline for the renderer's own time. The
 * constructor builds the program, the texture and a vertex array that remembers the buffers and
 * the vertex layout. Draw then uploads the vertices, extends the indices if the list has outgrown
 * them, and waits for the result. A GL context must be current throughout, and the blend state is
 * used as it is found.
 */
#include "PlainGl.h"

#include <GLES3/gl3.h>

namespace Bench
{
namespace
{
using Vertex = Engine::DrawList::Vertex;

// Maps pixels to GL's range of -1 to 1: on a screen 540 wide, x = 270 becomes 0. The y axis is not
// flipped.
constexpr const char* VERTEX_SOURCE = R"(#version 300 es
uniform vec2 screen;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 tint;
out vec2 vUv;
out vec4 vTint;
void main()
{
    gl_Position = vec4(positionAndUv.xy / screen * 2.0 - 1.0, 0.0, 1.0);
    vUv = positionAndUv.zw;
    vTint = tint;
})";

constexpr const char* FRAGMENT_SOURCE = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 vUv;
in vec4 vTint;
out vec4 color;
void main() { color = texture(picture, vUv) * vTint; })";
}

PlainGl::PlainGl(const Engine::Bitmap& premultiplied) : _program(glCreateProgram())
{
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, VERTEX_SOURCE), {GL_FRAGMENT_SHADER, FRAGMENT_SOURCE}})
    {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(_program, shader);
    }
    glLinkProgram(_program);

    // The shader's sampler is never set and so keeps its default of 0, which is this texture unit.
    glActiveTexture(GL_TEXTURE0);
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, premultiplied.Size.x, premultiplied.Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied.Rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(2, _buffers);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    // The vertex array records this binding, so it must be bound first. Draw then gets the index
    // buffer back by binding the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    // The tint is four bytes, normalized so that 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, Tint)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
}

void PlainGl::Draw(const Engine::DrawList& list)
{
    const auto quads = list.Quads();
    glBindVertexArray(_vertexArray);
    // The indices follow the same pattern for any list, so they are rebuilt only for a list longer
    // than all before. Quad 1 gets 4, 5, 6 and 4, 6, 7.
    if (quads.size() > _indexedQuads)
    {
        _indexedQuads = quads.size();
        std::vector<GLuint> indices;
        for (GLuint first = 0; first < _indexedQuads * 4; first += 4)
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
    }

    // The renderer shares this context and may leave a scissor or a color mask behind, and either
    // would limit the clear and the draw.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(_program);
    glUniform2f(glGetUniformLocation(_program, "screen"), list.ScreenSize().x, list.ScreenSize().y);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_INT, nullptr);
    // GL only queues the work, so without this wait a wall clock would miss most of the drawing.
    glFinish();
    if (const GLenum error = glGetError())
        throw Engine::Error("GL error {:#x}", error);
}
}

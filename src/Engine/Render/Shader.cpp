/*
 * Builds a GLES program for one set of features and makes it current for drawing. The constructor
 * puts a block of #define lines ahead of both sources, so that branches the set does not need are
 * left out at compile time, then links the program and keeps its uniform locations. `Use` supplies
 * the values that vary between draws: the screen size, the pixel scale and the range of mipmaps.
 */
#include "Engine/Render/Shader.h"

#include "Engine/Render/DrawList.h"

#include <GLES3/gl3.h>

namespace Engine
{
namespace
{
constexpr std::pair<const char*, DrawList::Feature> FEATURE_NAMES[] = {
    {"PICTURES", DrawList::PICTURES}, {"GLYPHS", DrawList::GLYPHS},         {"GREY", DrawList::GREY},
    {"FLASH", DrawList::FLASH},       {"MASK_SHAPE", DrawList::MASK_SHAPE},
};

// Mipmaps share one texture 1.5 pictures wide: the first fills the left two thirds, and the
// smaller ones stack up in the right third. With a range of 0 to 3 and a density 4 times the pixel
// scale, log2 gives 2 + 0.2, so level 2 at scale 0.25: its corner is (1, 0.5), and u runs from
// 0.667 to 0.833, v from 0.5 to 0.75.
constexpr const char* VERTEX_SOURCE = R"(
uniform vec3 view;
uniform ivec2 mipmaps;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
layout(location = 3) in vec4 effects;
layout(location = 4) in float density;
out vec2 vUv;
out vec4 vTint;
flat out vec2 vEffects;
flat out vec2 vCoverage;  // Turns a glyph's field into coverage: a factor and an offset. Both are 0 for a picture.

// Only one mipmap is read, so the choice leans towards the sharper.
vec2 InMipmap()
{
    int level = clamp(int(log2(density / view.z) + 0.2), mipmaps.x, mipmaps.y) - mipmaps.x;
    float scale = 1.0 / float(1 << level);
    vec2 corner = level > 0 ? vec2(1.0, 1.0 - 2.0 * scale) : vec2(0.0);
    return (corner + uv * scale) / vec2(1.5, 1.0);
}

void main()
{
    gl_Position = vec4(position * view.xy - 1.0, 0.0, 1.0);
    vUv = density > 0.0 && mipmaps.y > mipmaps.x ? InMipmap() : uv;
    vTint = vec4(tint.rgb * (1.0 - effects.y), tint.a);  // A flash trades colour for white.
    vEffects = effects.xy;

    // The edge is one real pixel wide, but never so soft that it reaches the border of the glyph's cell.
    float edge = effects.z;
    float steepness = max(effects.w * 255.0 * view.z, 0.5 / max(edge, 0.001));
    vCoverage = edge > 0.0 ? vec2(steepness, 0.5 - edge * steepness) : vec2(0.0, sign(effects.w));
}
)";

// Colours are premultiplied here, so a flash adds white in proportion to alpha and leaves
// transparent texels clear. In a batch of both kinds, a coverage of exactly (0, 0) is what marks a
// picture.
constexpr const char* FRAGMENT_SOURCE = R"(
precision highp float;
uniform sampler2D picture;
uniform sampler2D glyphs;
in vec2 vUv;
in vec4 vTint;
flat in vec2 vEffects;
flat in vec2 vCoverage;
out vec4 color;

vec4 Picture() { return texture(picture, vUv); }
vec4 Glyph() { return vec4(clamp(texture(glyphs, vUv).r * vCoverage.x + vCoverage.y, 0.0, 1.0)); }

void main()
{
    vec4 texel;
#if PICTURES && GLYPHS
    if (vCoverage == vec2(0.0))
        texel = Picture();
    else
        texel = Glyph();
#elif GLYPHS
    texel = Glyph();
#else
    texel = Picture();
#endif

#if MASK_SHAPE
    if (texel.a < 0.5)
        discard;
#endif

    color = texel * vTint;
#if GREY
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), vEffects.x);
#endif
#if FLASH
    color.rgb += color.a * vEffects.y;
#endif
}
)";

void Attach(GLuint program, GLenum stage, const std::string& header, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    const char* sources[] = {header.c_str(), source};
    glShaderSource(shader, 2, sources, nullptr);
    // No status is read here, because a stage that fails to compile also makes the link fail,
    // which the constructor checks.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on while the program has it attached.
    glDeleteShader(shader);
}
}

Shader::Shader(uint8_t features) : _program(glCreateProgram())
{
    // The version directive has to come before anything else in the source.
    std::string header = "#version 300 es\n";
    // Absent features are defined as 0 rather than left out, since GLSL ES rejects an undefined
    // name in #if. A present one gets its own bit, which need not be 1.
    for (const auto& [name, feature] : FEATURE_NAMES)
        header += fmt::format("#define {} {}\n", name, features & feature);
    Attach(_program, GL_VERTEX_SHADER, header, VERTEX_SOURCE);
    Attach(_program, GL_FRAGMENT_SHADER, header, FRAGMENT_SOURCE);
    glLinkProgram(_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked)
    {
        char reason[1024] = "";
        glGetProgramInfoLog(_program, sizeof reason, nullptr, reason);
        // The destructor does not run when the constructor throws, so the program is deleted here.
        glDeleteProgram(_program);
        throw Error("The graphics driver rejects the shader: {}", reason);
    }

    // Uniforms are set on the current program, and it keeps them, so the texture units need
    // setting only once. A sampler that this variant lacks has location -1, which GL ignores.
    glUseProgram(_program);
    glUniform1i(glGetUniformLocation(_program, "picture"), PICTURE_UNIT);
    glUniform1i(glGetUniformLocation(_program, "glyphs"), GLYPH_UNIT);
    _viewUniform = glGetUniformLocation(_program, "view");
    _mipmapsUniform = glGetUniformLocation(_program, "mipmaps");
}

Shader::~Shader()
{
    glDeleteProgram(_program);
}

void Shader::Use(Vector2 screenSize, float pixelScale, Mipmaps mipmaps) const
{
    glUseProgram(_program);
    // The shader subtracts 1 after scaling: at a width of 1920, x = 480 becomes 0.5 and then -0.5.
    glUniform3f(_viewUniform, 2 / screenSize.x, 2 / screenSize.y, pixelScale);
    glUniform2i(_mipmapsUniform, mipmaps.First, mipmaps.Last);
}
}

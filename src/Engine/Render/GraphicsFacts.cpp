/*
 * Asks the OpenGL context about itself and keeps the answers in one record shared by the whole
 * process. Gather overwrites it in place, so references already handed out by Current see the new
 * values.
 */
#include "Engine/Render/GraphicsFacts.h"

#include <GLES3/gl31.h>

namespace Engine
{
namespace
{
GraphicsFacts facts;

std::string Text(GLenum name)
{
    const GLubyte* text = glGetString(name);
    // A null result cannot initialise a std::string, so it becomes an empty one.
    return text ? reinterpret_cast<const char*>(text) : "";
}

int Number(GLenum name)
{
    GLint number = 0;
    glGetIntegerv(name, &number);
    return number;
}
}

const GraphicsFacts& GraphicsFacts::Current()
{
    return facts;
}

void GraphicsFacts::Gather()
{
    const std::string extensions = Text(GL_EXTENSIONS);
    facts.DeviceName = Text(GL_RENDERER);
    facts.Vendor = Text(GL_VENDOR);
    facts.Version = Text(GL_VERSION);
    facts.ShaderLevel = Number(GL_MAJOR_VERSION) * 10 + Number(GL_MINOR_VERSION);
    facts.SupportsCompute = facts.ShaderLevel >= 31;
    // Version 3.0 does not know this query, so it is made only from level 3 * 10 + 1 = 31 up.
    facts.MaxVertexStorageBuffers = facts.SupportsCompute ? Number(GL_MAX_VERTEX_SHADER_STORAGE_BLOCKS) : 0;
    facts.SupportsAstc = extensions.find("GL_KHR_texture_compression_astc_ldr") != std::string::npos;
    facts.HasFloatTargets = extensions.find("GL_EXT_color_buffer_float") != std::string::npos;
}
}

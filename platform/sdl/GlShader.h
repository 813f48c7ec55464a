#pragma once

#include <epoxy/gl.h>

#include <string>

namespace platform {

// One linked program. Sources are written once without a version line; the line (and the
// precision GLES needs) is chosen for the context, so GL 3.3 core runs the same shaders.
class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // `defines` (lines like "#define X 1\n") go after the version line of both stages.
    bool Build(const char* name, const std::string& vertexBody, const std::string& fragmentBody, bool gles,
               const std::string& defines = {});
    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    GLuint id() const { return program_; }

    static std::string Header(bool gles, bool fragment);

private:
    GLuint program_ = 0;
};

}  // namespace platform

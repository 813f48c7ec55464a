/*
 * Turns two GLSL bodies into one linked GL program. Each stage is compiled from version line,
 * defines and body, in that order, and the linked result then replaces the program held so far. A
 * compile or link failure is logged, returns false and leaves the earlier program in place.
 */
#include "platform/sdl/GlShader.h"

#include <vector>

#include "engine/core/Debug.h"

namespace platform {

namespace {

GLuint Compile(const char* name, GLenum type, const std::string& source) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The reported length counts the terminating zero and is 0 when there is no log, so at
        // least one zeroed char keeps log.data() a valid string.
        std::vector<char> log(size_t(len > 1 ? len : 1));
        glGetShaderInfoLog(s, GLsizei(log.size()), nullptr, log.data());
        engine::Debug::LogError(std::string("renderer: shader ") + name +
                                (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

std::string GlShader::Header(bool gles, bool fragment) {
    if (!gles) return "#version 330 core\n";
    return fragment ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                    : "#version 300 es\nprecision highp float;\n";
}

bool GlShader::Build(const char* name, const std::string& vertexBody, const std::string& fragmentBody,
                     bool gles, const std::string& defines) {
    // Both stages are compiled before either is checked, so one attempt logs the errors of both.
    GLuint vs = Compile(name, GL_VERTEX_SHADER, Header(gles, false) + defines + vertexBody);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, Header(gles, true) + defines + fragmentBody);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // An attached shader is only marked here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        engine::Debug::LogError(std::string("renderer: program ") + name + " does not link: " + log);
        glDeleteProgram(p);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    // Uniform locations read from the replaced program do not carry over and must be queried
    // again.
    program_ = p;
    return true;
}

}  // namespace platform

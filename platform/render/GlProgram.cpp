#include "platform/render/GlProgram.h"

#include "platform/core/Log.h"
#include "platform/render/RenderThread.h"

#include <vector>

namespace dw {

namespace {
GLuint compile(GLenum type, const std::string& src, const std::string& name) {
    GLuint s = glCreateShader(type);
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> msg(std::size_t(len > 1 ? len : 1), '\0');
        glGetShaderInfoLog(s, len, nullptr, msg.data());
        log("shader " + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
            " does not compile: " + std::string(msg.data()));
        glDeleteShader(s);
        return 0;
    }
    return s;
}
} // namespace

GlProgram::~GlProgram() {
    if (GLuint id = id_) RenderThread::post([id] { glDeleteProgram(id); });
}

void GlProgram::use() const {
    RenderThread::post([id = id_] { glUseProgram(id); });
}

std::string GlProgram::versionLine() { return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\n"; }

bool GlProgram::build(const std::string& name, const std::string& vertexBody, const std::string& fragmentBody) {
    return RenderThread::call([&] { return buildHere(name, vertexBody, fragmentBody); });
}

bool GlProgram::buildHere(const std::string& name, const std::string& vertexBody, const std::string& fragmentBody) {
    name_ = name;
    std::string head = versionLine();
    GLuint vs = compile(GL_VERTEX_SHADER, head + vertexBody, name);
    GLuint fs = compile(GL_FRAGMENT_SHADER, head + fragmentBody, name);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> msg(std::size_t(len > 1 ? len : 1), '\0');
        glGetProgramInfoLog(p, len, nullptr, msg.data());
        log("shader " + name + " does not link: " + std::string(msg.data()));
        glDeleteProgram(p);
        return false;
    }
    if (id_) glDeleteProgram(id_);
    id_ = p;
    uniforms_.clear();
    return true;
}

GLint GlProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint loc = id_ ? RenderThread::call([&] { return glGetUniformLocation(id_, name); }) : -1;
    uniforms_.emplace(name, loc);
    return loc;
}

} // namespace dw

/*
 * Compiles and links a GLSL program on the render thread and keeps its name and uniform locations
 * for the callers. Declaring only stores the sources; the first use goes through ready, which
 * builds them, and a failure is remembered until the program is declared again. Builds, the
 * callback and first uniform lookups wait for the render thread, while binding and deleting are
 * queued to it.
 */
#include "platform/render/GlProgram.h"

#include "platform/core/Log.h"
#include "platform/render/DriverAllocations.h"
#include "platform/render/RenderThread.h"

#include <map>
#include <vector>

namespace dw {

namespace {
// Returns 0 after logging the compiler's message, with the shader already deleted; otherwise the
// caller owns the shader. Needs the GL context to be current.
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
        // At least one zero byte, so the message is a terminated string even when the driver
        // reports no log.
        std::vector<char> msg(std::size_t(len > 1 ? len : 1), '\0');
        glGetShaderInfoLog(s, len, nullptr, msg.data());
        log("shader " + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
            " does not compile: " + std::string(msg.data()));
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// One count per program name: as many entries as the renderer has programs.
std::map<std::string, int>& compiled() {
    static std::map<std::string, int> counts;
    return counts;
}
} // namespace

GlProgram::~GlProgram() {
    if (GLuint id = id_) RenderThread::post([id] { glDeleteProgram(id); });
}

int GlProgram::timesCompiled(const std::string& name) {
    // Looked up with find, so that asking about an unknown name adds no entry.
    auto it = compiled().find(name);
    return it == compiled().end() ? 0 : it->second;
}

// Replaces whatever was declared before: the old program's deletion is queued, and clearing id_
// and failed_ lets the next ready build the new sources.
void GlProgram::declare(std::string name, std::string vertexBody, std::string fragmentBody,
                        std::function<void(GlProgram&)> onBuilt) {
    if (GLuint id = id_) RenderThread::post([id] { glDeleteProgram(id); });
    id_ = 0;
    failed_ = false;
    uniforms_.clear();
    name_ = std::move(name);
    vertex_ = std::move(vertexBody);
    fragment_ = std::move(fragmentBody);
    onBuilt_ = std::move(onBuilt);
}

bool GlProgram::ready() {
    if (id_) return true;
    if (failed_ || vertex_.empty()) return false;
    // The frame's GL so far is drawn first: a compile in the middle of a frame waits once.
    failed_ = !build(name_, vertex_, fragment_);
    if (failed_) return false;
    if (onBuilt_)
        RenderThread::call([this] {
            // Uniforms are set on the program in use, so this one is bound for the callback and
            // the earlier one is put back for the drawing already under way.
            GLint previous = 0;
            glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
            glUseProgram(id_);
            onBuilt_(*this);
            glUseProgram(GLuint(previous));
        });
    return true;
}

bool GlProgram::use() {
    bool ok = ready();
    // After a failed build id_ is 0, so this unbinds the earlier program rather than leaving it to
    // draw with the wrong shader.
    RenderThread::post([id = id_] { glUseProgram(id); });
    return ok;
}

// GLSL wants the version line ahead of the rest of the source, so the bodies passed in must not
// carry one of their own.
std::string GlProgram::versionLine() { return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\n"; }

// Called directly, this does not run onBuilt_, and ready will not run it later either, because it
// returns as soon as id_ is set.
bool GlProgram::build(const std::string& name, const std::string& vertexBody, const std::string& fragmentBody) {
    return RenderThread::call([&] { return buildHere(name, vertexBody, fragmentBody); });
}

bool GlProgram::buildHere(const std::string& name, const std::string& vertexBody, const std::string& fragmentBody) {
    // Programs compile at their first draw, in the middle of a run.
    [[maybe_unused]] DriverAllocations driver;
    name_ = name;
    std::string head = versionLine();
    GLuint vs = compile(GL_VERTEX_SHADER, head + vertexBody, name);
    GLuint fs = compile(GL_FRAGMENT_SHADER, head + fragmentBody, name);
    // Both stages are compiled before this test, so one attempt logs the errors of both; the one
    // that did compile is freed here.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Detached, the shaders' sources and compiled forms are freed now, not kept with the program.
    glDetachShader(p, vs);
    glDetachShader(p, fs);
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
    // The old program goes only once the new one has linked, so a failed rebuild leaves it usable.
    // Its uniform locations do not carry over to the new link.
    if (id_) glDeleteProgram(id_);
    id_ = p;
    uniforms_.clear();
    ++compiled()[name];
    return true;
}

// Misses are cached as well as hits. A -1 stored while there is no program is dropped when a build
// succeeds.
GLint GlProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint loc = id_ ? RenderThread::call([&] { return glGetUniformLocation(id_, name); }) : -1;
    uniforms_.emplace(name, loc);
    return loc;
}

} // namespace dw

#pragma once
// One linked GLSL program. Sources are written once in the subset GLSL 3.30
// and GLSL ES 3.00 share; only the #version line is picked at run time, from
// the context we got (desktop GL 3.3 core or ES 3.0 on phones).
//
// A program is declared with its sources and compiled the first time it is
// used: a software rasteriser spends tens of milliseconds on each one, and a
// screen that never draws the sea should not wait for the sea's shader.
#include <epoxy/gl.h>
#include <functional>
#include <string>
#include <unordered_map>

namespace dw {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Keeps the sources; `onBuilt` runs once, on the thread that submits GL and with the
    // program in use, right after it links (the place to set sampler units).
    void declare(std::string name, std::string vertexBody, std::string fragmentBody,
                 std::function<void(GlProgram&)> onBuilt = {});
    // Compiles and links now; on failure logs the compiler's message and returns false.
    bool build(const std::string& name, const std::string& vertexBody, const std::string& fragmentBody);
    // Builds a declared program the first time it is asked; a program that failed
    // is not tried again (its one log line said why).
    bool ready();
    bool valid() const { return id_ != 0; }
    // Builds first if need be; false (and no program bound) when it does not build.
    bool use();
    GLint uniform(const char* name); // -1 when the program has no such uniform
    GLuint id() const { return id_; }

    // "#version 330 core" or "#version 300 es", by the current context.
    static std::string versionLine();
    // How many times this process compiled a program of that name (once per renderer that used it).
    static int timesCompiled(const std::string& name);

private:
    bool buildHere(const std::string& name, const std::string& vertexBody, const std::string& fragmentBody);

    GLuint id_ = 0;
    bool failed_ = false;
    std::string name_, vertex_, fragment_;
    std::function<void(GlProgram&)> onBuilt_;
    std::unordered_map<std::string, GLint> uniforms_;
};

} // namespace dw

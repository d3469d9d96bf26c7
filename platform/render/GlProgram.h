#pragma once
// One linked GLSL program. Sources are written once in the subset GLSL 3.30
// and GLSL ES 3.00 share; only the #version line is picked at run time, from
// the context we got (desktop GL 3.3 core or ES 3.0 on phones).
#include <epoxy/gl.h>
#include <string>
#include <unordered_map>

namespace dw {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Compiles and links; on failure logs the compiler's message and returns false.
    bool build(const std::string& name, const std::string& vertexBody, const std::string& fragmentBody);
    bool valid() const { return id_ != 0; }
    void use() const;
    GLint uniform(const char* name); // -1 when the program has no such uniform
    GLuint id() const { return id_; }

    // "#version 330 core" or "#version 300 es", by the current context.
    static std::string versionLine();

private:
    bool buildHere(const std::string& name, const std::string& vertexBody, const std::string& fragmentBody);

    GLuint id_ = 0;
    std::string name_;
    std::unordered_map<std::string, GLint> uniforms_;
};

} // namespace dw

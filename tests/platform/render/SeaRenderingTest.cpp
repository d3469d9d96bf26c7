// The sea as drawn: the GPU raises the same waves the CPU floats things on,
// and the picture has no seam down its middle, wherever the eye stands.
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/SeaSurface.h"
#include "platform/render/SeaWaves.h"
#include "tests/platform/render/GlFixture.h"

#include <algorithm>
#include <string>

using namespace dw;
using namespace dw::test;

namespace {

using SeaRendering = GlSuite<640, 360>;

// A failed compile is recorded as a test failure but does not end the test, because a function
// that returns a value cannot use ASSERT. The shader is handed back either way, and a program
// linked with an uncompiled shader fails to link, so the link check in the caller stops the test.
// The caller owns the shader and deletes it.
GLuint compile(GLenum kind, const std::string& src) {
    GLuint s = glCreateShader(kind);
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        ADD_FAILURE() << log;
    }
    return s;
}

// The wave functions run in a vertex shader for a row of points, their
// results caught by transform feedback and set beside the CPU's.
TEST_F(SeaRendering, TheGpuRaisesTheWavesTheCpuFloatsThingsOn) {
    // The version directive must come before anything else in a shader, so it goes in front of the
    // precision line and the shared wave source.
    const std::string version = backend().isGles() ? "#version 300 es\n" : "#version 330 core\n";
    const std::string vs = version + "precision highp float;\n" + shaders::seaWaves + R"GLSL(
layout(location = 0) in vec2 aXZ;
uniform vec4 uWave[4];
uniform vec4 uWaveAmp, uWavePhase, uWaveFade;
uniform vec2 uViewer;
out vec3 vOut;
void main() {
    vOut = vec3(seaWaveHeight(uWave, uWaveAmp, uWavePhase, uWaveFade, aXZ, uViewer),
                seaWaveSlope(uWave, uWaveAmp, uWavePhase, uWaveFade, aXZ, uViewer));
    gl_Position = vec4(0.0, 0.0, 0.0, 1.0);
}
)GLSL";
    const std::string fs = version + "precision mediump float;\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n";
    GLuint prog = glCreateProgram();
    GLuint v = compile(GL_VERTEX_SHADER, vs), f = compile(GL_FRAGMENT_SHADER, fs);
    glAttachShader(prog, v);
    glAttachShader(prog, f);
    const char* varyings[] = {"vOut"};
    // The captured outputs must be named before linking, since the link is what fixes them. With a
    // single vec3 the buffer holds three floats per point, the layout read back as Vec3 below.
    glTransformFeedbackVaryings(prog, 1, varyings, GL_INTERLEAVED_ATTRIBS);
    glLinkProgram(prog);
    GLint linked = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &linked);
    ASSERT_TRUE(linked);

    auto& seaObj = world().createObject("Sea");
    SeaSurface& sea = seaObj.addComponent<SeaSurface>();
    // The same point goes to the shader as uViewer; both sides must use one viewer or their waves
    // cannot be compared.
    sea.setViewer({3, -4});
    // Near the viewer, out where the short trains calm, and far off; a late time too.
    std::vector<Vec2> points;
    // x runs from -20 to 87.1 while z cycles through nine rows from -40 to 64.8: i = 10 gives (-3,
    // -26.9).
    for (int i = 0; i < 64; ++i) points.push_back(Vec2(float(i) * 1.7f - 20, float(i % 9) * 13.1f - 40));
    points.push_back({150, 20});
    points.push_back({-300, 410});
    // The shader has no time of its own. Time reaches it only through the wave set worked out here
    // on the CPU, so ten hours in tests that set as well.
    for (double time : {0.0, 12.34, 10.0 * 3600 + 0.5}) {
        const WaveSet w = sea.waves(time);
        glUseProgram(prog);
        // A count of 4 reads sixteen floats in a row from the first one, so the four wave vectors
        // must lie next to each other in memory.
        glUniform4fv(glGetUniformLocation(prog, "uWave"), 4, &w.wave[0][0]);
        glUniform4fv(glGetUniformLocation(prog, "uWaveAmp"), 1, &w.amplitude[0]);
        glUniform4fv(glGetUniformLocation(prog, "uWavePhase"), 1, &w.phase[0]);
        glUniform4fv(glGetUniformLocation(prog, "uWaveFade"), 1, &w.fade[0]);
        glUniform2f(glGetUniformLocation(prog, "uViewer"), 3, -4);
        GLuint vao = 0, in = 0, out = 0;
        // A core profile draws nothing without a bound vertex array object.
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &in);
        glBindBuffer(GL_ARRAY_BUFFER, in);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(points.size() * sizeof(Vec2)), points.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glGenBuffers(1, &out);
        glBindBuffer(GL_TRANSFORM_FEEDBACK_BUFFER, out);
        glBufferData(GL_TRANSFORM_FEEDBACK_BUFFER, GLsizeiptr(points.size() * sizeof(Vec3)), nullptr, GL_STATIC_READ);
        // Transform feedback writes to the indexed binding point 0. This call sets the general
        // binding too, which the mapping further down reads through.
        glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, out);
        // Only the captured values matter, so no point reaches the picture. The switch is turned
        // off after the draw because it would silence later drawing too.
        glEnable(GL_RASTERIZER_DISCARD);
        // The mode must match the draw call. Points are captured one each and in order, so gpu[i]
        // answers points[i].
        glBeginTransformFeedback(GL_POINTS);
        glDrawArrays(GL_POINTS, 0, GLsizei(points.size()));
        glEndTransformFeedback();
        glDisable(GL_RASTERIZER_DISCARD);
        std::vector<Vec3> gpu(points.size());
        const void* mapped =
            glMapBufferRange(GL_TRANSFORM_FEEDBACK_BUFFER, 0, GLsizeiptr(gpu.size() * sizeof(Vec3)), GL_MAP_READ_BIT);
        ASSERT_NE(mapped, nullptr);
        std::copy_n(static_cast<const Vec3*>(mapped), gpu.size(), gpu.data());
        glUnmapBuffer(GL_TRANSFORM_FEEDBACK_BUFFER);
        glDeleteBuffers(1, &in);
        glDeleteBuffers(1, &out);
        glDeleteVertexArrays(1, &vao);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 p = points[i];
            EXPECT_NEAR(gpu[i].x, sea.heightAt(p.x, p.y, time), 2e-4f) << "at " << p.x << ", " << p.y << ", t " << time;
            const Vec3 n = sea.normalAt(p.x, p.y, time);
            // The normal of a height field points along (-slope x, 1, -slope z), so dividing by y
            // gives the slope back whatever the normal's length: (-0.1, 1, 0) gives 0.1.
            EXPECT_NEAR(gpu[i].y, -n.x / n.y, 2e-3f) << "slope x at " << p.x << ", " << p.y;
            EXPECT_NEAR(gpu[i].z, -n.z / n.y, 2e-3f) << "slope z at " << p.x << ", " << p.y;
        }
    }
    glUseProgram(0);
    glDeleteProgram(prog);
    glDeleteShader(v);
    glDeleteShader(f);
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
}

// Mean brightness step between each column and the next, over the sea's rows.
std::vector<float> columnSteps(const Picture& p, int fromRow) {
    // Entry x holds the step from column x to x + 1, so 640 columns give 639 steps.
    std::vector<float> steps(std::size_t(p.width - 1), 0.0f);
    for (int y = fromRow; y < p.height; ++y)
        for (int x = 0; x + 1 < p.width; ++x)
            steps[std::size_t(x)] += std::abs(luminance(p.at(x + 1, y)) - luminance(p.at(x, y)));
    // Averages over the rows summed; fromRow must lie above the bottom of the picture, or this
    // divides by zero.
    for (float& s : steps) s /= float(p.height - fromRow);
    return steps;
}

TEST_F(SeaRendering, NoSeamRunsDownTheMiddleOfTheSea) {
    struct Case {
        Vec3 eye, euler;
    } cases[] = {
        {{0, 1.9f, 0}, {8, 0, 0}},      // straight down a line of the grid
        {{0, 1.9f, -0.6f}, {14, 0, 0}}, // as on the raft
        {{64, 1.9f, 30}, {6, 0, 0}},    // where the grid steps under the camera
        {{5.3f, 1.9f, 2}, {10, 90, 0}}, // across the wind
    };
    for (const Case& c : cases) {
        // Runs the fixture's own pair by hand, so that each case sets up its sun, sea and camera
        // after a full teardown and not beside those of the last case.
        TearDown();
        SetUp();
        LookPreset look = RenderSettings::preset(Look::Day);
        auto& sun = world().createObject("Sun");
        sun.transform().setEuler(look.sunEuler);
        sun.addComponent<Light>().intensity = look.sunIntensity;
        world().createObject("Sea").addComponent<SeaSurface>();
        auto& eye = world().createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.transform().setPosition(c.eye);
        eye.transform().setEuler(c.euler);
        eye.addComponent<Camera>().fieldOfView = 60;
        Picture p = frame(2);
        ASSERT_EQ(p.width, 640);
        // The sea's rows: below the horizon's haze to the bottom.
        std::vector<float> steps = columnSteps(p, p.height * 3 / 5);
        // In 640 columns these are the steps 319 to 320 and 320 to 321; the larger one catches a
        // seam on either side of column 320.
        const float middle = std::max(steps[std::size_t(p.width / 2 - 1)], steps[std::size_t(p.width / 2)]);
        std::vector<float> elsewhere;
        // Keeps columns 80 to 559 without the seven around the middle, so a seam cannot raise the
        // yardstick it is measured by. That leaves 473 steps, and index 425 is the one taken as
        // usual.
        for (int x = p.width / 8; x < p.width * 7 / 8; ++x)
            if (std::abs(x - p.width / 2) > 3) elsewhere.push_back(steps[std::size_t(x)]);
        std::sort(elsewhere.begin(), elsewhere.end());
        const float usual = elsewhere[elsewhere.size() * 9 / 10]; // the steepest tenth of neighbouring columns
        // The limit follows the picture's own contrast, and the small constant keeps a very smooth
        // sea from failing over tiny steps: a usual step of 0.01 allows 0.017.
        EXPECT_LE(middle, usual * 1.5f + 0.002f) << "eye at " << c.eye.x << ", " << c.eye.z << " yaw " << c.euler.y;
    }
}

} // namespace

/*
 * Builds a GL program for each kind of shader when it is first asked for and keeps it until the
 * `Shaders` object goes. All programs share one vertex shader and one fragment prelude; `bodyOf`
 * supplies the few lines that differ. `link` puts the pieces together, ties the second sampler to
 * its texture unit and looks up the uniforms that `QuadStream` sets before each draw. Colours come
 * in and go out premultiplied, and are made straight only where a transform or matrix needs it.
 */
#include "platform/render/gl/Shaders.h"

#include "platform/core/Error.h"

#include <string>

namespace ks::inline platform {
namespace {

// `view` holds the scale in xy and the offset in zw. The locations must agree with the attributes
// that `QuadStream` describes.
constexpr const char* VERTEX_SOURCE = R"(#version 300 es
uniform vec4 view;
layout(location = 0) in vec4 placeAndUv;
layout(location = 1) in vec4 cornerMultiplier;
layout(location = 2) in vec4 cornerOffset;
layout(location = 3) in vec4 cornerEdges;
out vec2 uv;
out vec4 multiplier;
out vec4 offset;
out vec4 edges;
void main() {
    gl_Position = vec4(placeAndUv.xy * view.xy + view.zw, 0.0, 1.0);
    uv = placeAndUv.zw;
    multiplier = cornerMultiplier;
    offset = cornerOffset;
    edges = cornerEdges;
})";

// Opens `main` without closing it: `link` appends a body and the brace. The five vectors match the
// twenty floats of `ShaderParameters`. `straight` avoids dividing by a zero alpha, and the `step`
// in `transformed` keeps empty texels empty, even when the offset would add colour or alpha to
// them.
constexpr const char* FRAGMENT_PRELUDE = R"(#version 300 es
precision highp float;
uniform sampler2D first;
uniform sampler2D second;
uniform vec4 parameters[5];
in vec2 uv;
in vec4 multiplier;
in vec4 offset;
in vec4 edges;
out vec4 color;

// Leans towards the larger mipmap, which keeps reduced art crisp.
const float SHARPEN = -0.75;

float coverage() { return clamp(min(min(edges.x, edges.y), min(edges.z, edges.w)), 0.0, 1.0); }
vec4 straight(vec4 c) { return vec4(c.rgb / max(c.a, 1e-5), c.a); }
vec4 premultiplied(vec4 c) { return vec4(c.rgb * c.a, c.a); }
vec4 transformed(vec4 c) {
    return premultiplied(clamp(straight(c) * multiplier + offset, 0.0, 1.0)) * step(1e-3, c.a) * coverage();
}
void main() {
)";

const char* bodyOf(Shader shader) {
    switch (shader) {
    // Leaves the edges out, so unlike the next three it does not soften the quad's borders.
    case Shader::Solid: return "color = multiplier;";
    case Shader::Textured: return "color = texture(first, uv, SHARPEN) * multiplier * coverage();";
    case Shader::Transformed: return "color = transformed(texture(first, uv, SHARPEN));";
    // The uvs are measured from the gradient's centre, so their length is the position along the
    // ramp. The 0.5 is the middle of the ramp's only row.
    case Shader::Radial: return "color = transformed(texture(first, vec2(length(uv), 0.5)));";
    // Each channel darkens where the backdrop is below half its alpha and lightens elsewhere. With
    // both opaque, a top of 0.5 changes nothing: 0.25 gives 2 * 0.5 * 0.25 = 0.25, and 0.75 gives
    // 1 - 2 * 0.25 * 0.5 = 0.75. Where only one of the two is present, it shows as it is.
    case Shader::Overlay:
        return R"(
            vec4 top = transformed(texture(first, uv));
            vec4 under = texture(second, uv);
            vec3 darker = 2.0 * top.rgb * under.rgb;
            vec3 lighter = top.a * under.a - 2.0 * (under.a - under.rgb) * (top.a - top.rgb);
            color = vec4(mix(darker, lighter, step(under.a, 2.0 * under.rgb)), top.a * under.a)
                  + top * (1.0 - under.a) + under * (1.0 - top.a);)";
    // The steps at both ends get part weights so that the weights add up to the width. A width of
    // 4 reaches 2.5: the steps from -2 to 2 weigh 0.5, 1, 1, 1 and 0.5, read as three samples.
    // Each sample lies between its two steps, nearer the heavier, and relies on linear filtering
    // to mix them.
    case Shader::Blur:
        return R"(
            float width = parameters[0].z, reach = width * 0.5 + 0.5;
            vec4 sum = vec4(0.0);
            // One smoothed sample stands for two neighbouring steps.
            for (float i = 1.0 - ceil(reach); i < reach; i += 2.0) {
                vec2 pair = clamp(reach - abs(vec2(i, i + 1.0)), 0.0, 1.0);
                float weight = pair.x + pair.y;
                sum += textureLod(first, uv + parameters[0].xy * (i + pair.y / weight), 0.0) * weight;
            }
            color = sum / width;)";
    // Only the alpha of the blurred copy counts. Strength multiplies it up to a limit of 1, so at
    // strength 2 a blur of 0.3 gives 0.6. An outer shade goes beneath the object, cut out by its
    // alpha if asked; an inner one uses the blur's inverse, lies over the object and is held
    // within its alpha.
    case Shader::Shadow:
        return R"(
            vec4 tint = parameters[0];
            vec2 shift = parameters[1].xy;
            float strength = parameters[1].z;
            float inner = parameters[2].x, showsObject = parameters[2].y, cutsObjectOut = parameters[2].z;
            vec4 object = texture(first, uv);
            float blurred = texture(second, uv - shift).a;
            vec4 shade = tint * clamp(mix(blurred, 1.0 - blurred, inner) * strength, 0.0, 1.0);
            color = mix(object * showsObject + shade * (1.0 - object.a * cutsObjectOut),
                        object * showsObject * (1.0 - shade.a) + shade * object.a, inner);)";
    // The matrix applies to straight colours. The last factor keeps empty pixels empty, whatever
    // the offsets add.
    case Shader::ColorMatrix:
        return R"(
            vec4 source = straight(texture(first, uv));
            mat4 weights = mat4(parameters[0], parameters[1], parameters[2], parameters[3]);
            color = premultiplied(clamp(weights * source + parameters[4], 0.0, 1.0)) * step(1e-3, source.a);)";
    }
    return "";
}

// A failed compilation is not reported here; it makes the link fail, which `link` checks. Deleting
// only marks the shader, which lives on while the program has it attached.
void attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

Shaders::Program link(Shader shader) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, VERTEX_SOURCE);
    // The joined string lasts until `attach` returns, which is enough because GL copies the
    // source.
    attach(program, GL_FRAGMENT_SHADER, (std::string(FRAGMENT_PRELUDE) + bodyOf(shader) + "}").c_str());
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        // Nobody else knows this name yet, so it has to be freed before the throw.
        glDeleteProgram(program);
        throw Error(std::string("The graphics driver refused a shader: ") + log);
    }
    // Uniforms are set on the program in use. `first` needs no such line, as samplers start out at
    // unit 0, and GL ignores the location -1 of a program without `second`.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "second"), 1);
    return {program, glGetUniformLocation(program, "view"), glGetUniformLocation(program, "parameters")};
}

} // namespace

Shaders::~Shaders() {
    for (const auto& [shader, program] : programs)
        glDeleteProgram(program.name);
}

// Leaves the program in use, so uniforms can be set right away. If linking throws, nothing is
// stored and the next call tries again. The reference stays good as other shaders are added, since
// a map does not move its entries.
const Shaders::Program& Shaders::use(Shader shader) {
    auto found = programs.find(shader);
    if (found == programs.end())
        found = programs.emplace(shader, link(shader)).first;
    glUseProgram(found->second.name);
    return found->second;
}

} // namespace ks::inline platform

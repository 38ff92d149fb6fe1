#pragma once

#include <array>
#include <epoxy/gl.h>
#include <map>

namespace ks::inline platform {

/// How a quad's pixels get their colour. The plain ones exist because software GL pays for every instruction.
enum class Shader {
    /// The corner's `multiplier`, premultiplied.
    Solid,
    /// The texture times the corner's `multiplier`, premultiplied.
    Textured,
    /// The texture under a full colour transform.
    Transformed,
    /// As `Transformed`, looking the distance from the origin up in a ramp.
    Radial,
    /// As `Transformed`, then overlaid on the backdrop in the second texture.
    Overlay,
    /// The mean over a run of `parameters[0].z` steps of `parameters[0].xy`.
    Blur,
    /// The texture with a shadow or glow made from its blurred copy, the second texture.
    Shadow,
    /// The texture through the colour matrix whose columns are the parameters.
    ColorMatrix,
};

/// Five vectors of four numbers, whose meaning depends on the shader.
using ShaderParameters = std::array<float, 20>;

/// Compiles each shader when it is first used. Owned by the `QuadStream`.
class Shaders {
public:
    struct Program {
        GLuint name = 0;
        GLint viewLocation = -1;
        GLint parametersLocation = -1;
    };

    Shaders() = default;
    ~Shaders();
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;

    const Program& use(Shader shader);

private:
    std::map<Shader, Program> programs;
};

} // namespace ks::inline platform

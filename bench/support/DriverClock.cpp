#include "support/DriverClock.h"

#include "support/Budget.h"

#include <chrono>
#include <epoxy/gl.h>

namespace ks::bench {
namespace {

/// Milliseconds spent in GL calls by the main thread, where the renderer makes all of them.
double driverTime = 0;

double wallMillis() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Stands in one of libepoxy's entry points, timing each call. The function that an entry point holds at first looks
/// the driver's up, writes it over the entry point and calls through that; so each call puts back what the entry
/// point held, and takes what it holds afterwards as the driver's.
template <auto* Slot, typename = std::remove_reference_t<decltype(*Slot)>>
struct Timed;

template <auto* Slot, typename Result, typename... Arguments>
struct Timed<Slot, Result (*)(Arguments...)> {
    static inline Result (*real)(Arguments...) = nullptr;

    static Result call(Arguments... arguments) {
        struct Stop {
            double start = wallMillis();
            ~Stop() {
                driverTime += wallMillis() - start;
                install();
            }
        } stop;
        *Slot = real;
        return real(arguments...);
    }

    static void install() {
        real = *Slot;
        *Slot = &call;
    }
};

void installAll() {
#define KS_TIMED(name) Timed<&epoxy_##name>::install();
    // Every entry point that the renderer uses.
    KS_TIMED(glActiveTexture)
    KS_TIMED(glAttachShader)
    KS_TIMED(glBindBuffer)
    KS_TIMED(glBindFramebuffer)
    KS_TIMED(glBindSampler)
    KS_TIMED(glBindTexture)
    KS_TIMED(glBindVertexArray)
    KS_TIMED(glBlendEquationSeparate)
    KS_TIMED(glBlendFunc)
    KS_TIMED(glBlendFuncSeparate)
    KS_TIMED(glBlitFramebuffer)
    KS_TIMED(glBufferData)
    KS_TIMED(glBufferSubData)
    KS_TIMED(glClear)
    KS_TIMED(glClearColor)
    KS_TIMED(glCompileShader)
    KS_TIMED(glCreateProgram)
    KS_TIMED(glCreateShader)
    KS_TIMED(glDeleteBuffers)
    KS_TIMED(glDeleteFramebuffers)
    KS_TIMED(glDeleteProgram)
    KS_TIMED(glDeleteSamplers)
    KS_TIMED(glDeleteShader)
    KS_TIMED(glDeleteTextures)
    KS_TIMED(glDeleteVertexArrays)
    KS_TIMED(glDisable)
    KS_TIMED(glDrawElements)
    KS_TIMED(glEnable)
    KS_TIMED(glEnableVertexAttribArray)
    KS_TIMED(glFramebufferTexture2D)
    KS_TIMED(glGenBuffers)
    KS_TIMED(glGenFramebuffers)
    KS_TIMED(glGenSamplers)
    KS_TIMED(glGenTextures)
    KS_TIMED(glGenVertexArrays)
    KS_TIMED(glGenerateMipmap)
    KS_TIMED(glGetProgramInfoLog)
    KS_TIMED(glGetProgramiv)
    KS_TIMED(glGetUniformLocation)
    KS_TIMED(glLinkProgram)
    KS_TIMED(glReadPixels)
    KS_TIMED(glSamplerParameteri)
    KS_TIMED(glScissor)
    KS_TIMED(glShaderSource)
    KS_TIMED(glTexImage2D)
    KS_TIMED(glTexParameteri)
    KS_TIMED(glTexStorage2D)
    KS_TIMED(glTexSubImage2D)
    KS_TIMED(glUniform1i)
    KS_TIMED(glUniform4f)
    KS_TIMED(glUniform4fv)
    KS_TIMED(glUseProgram)
    KS_TIMED(glVertexAttribPointer)
    KS_TIMED(glViewport)
#undef KS_TIMED
}

} // namespace

void timeDriverCalls() {
    static const bool installed = (installAll(), true);
    (void)installed;
}

double driverMillis() {
    return driverTime;
}

double ownCpuMillis() {
    return threadCpuMillis() - driverTime;
}

} // namespace ks::bench

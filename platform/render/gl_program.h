#pragma once
// A linked vertex and fragment shader pair, and the small GL object owners the drawers share.
// Needs a current GpuContext for every call, construction and destruction included.
#include <epoxy/gl.h>

#include <string>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"

namespace engine {

class GlProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(program_); }
    void Set(const char* name, const Matrix4x4& value) const;
    void Set(const char* name, Color value) const;
    void Set(const char* name, Vector3 value) const;
    void Set(const char* name, float x, float y) const;
    void Set(const char* name, int value) const;

private:
    GLint Location(const char* name) const { return glGetUniformLocation(program_, name); }

    GLuint program_ = 0;
};

// A vertex array with one interleaved float buffer, refilled per draw;
// filling binds it for the draw that follows.
class GlVertexArray {
public:
    GlVertexArray();
    GlVertexArray(const GlVertexArray&) = delete;
    GlVertexArray& operator=(const GlVertexArray&) = delete;
    ~GlVertexArray();

    // Binds the array and describes the float attributes by their sizes, in order (e.g. {3, 3, 2}).
    void Layout(std::initializer_list<int> sizes);
    void Fill(const float* data, size_t floats);

private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
};

}  // namespace engine

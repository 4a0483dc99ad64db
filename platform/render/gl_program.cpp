#include "platform/render/gl_program.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Throws with the driver's log, deleting the object, when its status query says it failed.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog,
           decltype(glDeleteShader) destroy, const char* failure) {
    GLint ok = 0;
    query(object, status, &ok);
    if (ok) return;
    char log[1024] = {};
    readLog(object, sizeof log, nullptr, log);
    destroy(object);
    throw std::runtime_error(std::string(failure) + log);
}

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader, "Shader does not compile: ");
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    Check(program_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram, "Shaders do not link: ");
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

void GlProgram::Set(const char* name, const Matrix4x4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, value.m);
}
void GlProgram::Set(const char* name, Color value) const { glUniform4f(Location(name), value.r, value.g, value.b, value.a); }
void GlProgram::Set(const char* name, Vector3 value) const { glUniform3f(Location(name), value.x, value.y, value.z); }
void GlProgram::Set(const char* name, float x, float y) const { glUniform2f(Location(name), x, y); }
void GlProgram::Set(const char* name, int value) const { glUniform1i(Location(name), value); }

GlVertexArray::GlVertexArray() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
}

GlVertexArray::~GlVertexArray() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlVertexArray::Layout(std::initializer_list<int> sizes) {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    int stride = 0;
    for (int size : sizes) stride += size;
    GLuint index = 0;
    size_t offset = 0;
    for (int size : sizes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride * static_cast<GLsizei>(sizeof(float)),
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(size);
        ++index;
    }
}

void GlVertexArray::Fill(const float* data, size_t floats) {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(floats * sizeof(float)), data, GL_STREAM_DRAW);
}

}  // namespace engine

#include "platform/render/gpu_textures.h"

namespace engine {
namespace {

GLuint MakeTexture(int width, int height, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

}  // namespace

GpuTextures::GpuTextures() {
    const Color32 white(255, 255, 255, 255);
    white_ = MakeTexture(1, 1, &white);
}

GpuTextures::~GpuTextures() {
    for (const auto& [address, uploaded] : uploaded_) glDeleteTextures(1, &uploaded.second);
    glDeleteTextures(1, &white_);
}

void GpuTextures::Bind(const std::shared_ptr<const Texture2D>& texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? Upload(texture) : white_);
}

GLuint GpuTextures::Upload(const std::shared_ptr<const Texture2D>& texture) {
    auto [it, added] = uploaded_.try_emplace(texture.get(), texture, 0);
    if (added) it->second.second = MakeTexture(texture->width(), texture->height(), texture->pixels().data());
    return it->second.second;
}

}  // namespace engine

#include "platform/core/object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int64_t> g_next_id{1};
}

Object::Object() : id_(g_next_id++), alive_(std::make_shared<Object*>(this)) {}

Object::~Object() { *alive_ = nullptr; }

}  // namespace engine

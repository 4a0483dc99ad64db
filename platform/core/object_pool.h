#pragma once
// A generic pool of reusable items: create on demand, get, release back, destroy past the maximum.
#include <functional>
#include <stdexcept>
#include <vector>

namespace engine {

template <class T>
class ObjectPool {
public:
    ObjectPool(std::function<T()> create, std::function<void(T&)> on_get = {},
               std::function<void(T&)> on_release = {}, std::function<void(T&)> on_destroy = {},
               size_t default_capacity = 10, size_t max_size = 10000)
        : create_(std::move(create)), on_get_(std::move(on_get)), on_release_(std::move(on_release)),
          on_destroy_(std::move(on_destroy)), max_size_(max_size) {
        if (!create_) throw std::invalid_argument("ObjectPool needs a create function");
        if (max_size == 0) throw std::invalid_argument("ObjectPool max size must be greater than 0");
        free_.reserve(default_capacity);
    }
    ~ObjectPool() { Clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get() {
        T item = [&] {
            if (free_.empty()) {
                ++count_all_;
                return create_();
            }
            T last = std::move(free_.back());
            free_.pop_back();
            return last;
        }();
        if (on_get_) on_get_(item);
        return item;
    }
    void Release(T item) {
        if (on_release_) on_release_(item);
        if (free_.size() < max_size_) {
            free_.push_back(std::move(item));
        } else {
            --count_all_;
            if (on_destroy_) on_destroy_(item);
        }
    }
    void Clear() {
        for (auto& item : free_)
            if (on_destroy_) on_destroy_(item);
        count_all_ -= free_.size();
        free_.clear();
    }
    size_t CountAll() const { return count_all_; }
    size_t CountInactive() const { return free_.size(); }
    size_t CountActive() const { return count_all_ - free_.size(); }

private:
    std::function<T()> create_;
    std::function<void(T&)> on_get_, on_release_, on_destroy_;
    size_t max_size_;
    size_t count_all_ = 0;
    std::vector<T> free_;
};

}  // namespace engine

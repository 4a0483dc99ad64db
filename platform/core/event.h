/*
 * Keeps a list of callbacks and calls them in subscription order. Event holds its List through a
 * shared_ptr, while a Subscription holds only a weak_ptr to it, so a subscription neither keeps
 * the list alive nor needs it to exist. Removal marks an entry dead before erasing it, and a raise
 * in progress shares the same entries, so it sees the mark at once. Dead, ownerless and empty
 * entries leave the list at the next compaction.
 */
#pragma once
// Multicast event. A raise iterates a snapshot, so handlers may subscribe, unsubscribe or destroy
// objects while it runs; a handler removed during a raise is not called after its removal. A handler
// bound to an owner object is skipped (and dropped) once the owner is gone, as is an empty one.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/owner_bound.h"

namespace engine {

using EventHandle = uint64_t;

namespace detail {
// Hides the event's argument types, so one non-template Subscription can remove a handler from any
// Event.
struct EventListBase {
    virtual ~EventListBase() = default;
    virtual void Remove(EventHandle handle) = 0;
};
}  // namespace detail

// Unsubscribes on destruction; safe when the event is gone first.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventListBase> list, EventHandle handle)
        : list_(std::move(list)), handle_(handle) {}
    Subscription(Subscription&& other) noexcept
        : list_(std::move(other.list_)), handle_(std::exchange(other.handle_, 0)) {}
    // Drops the subscription already held before taking the other's. The source is left with
    // handle 0, so its destructor removes nothing.
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            list_ = std::move(other.list_);
            handle_ = std::exchange(other.handle_, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }
    void Reset() {
        // Handle 0 means no subscription, which works because List numbers its handles from 1.
        if (auto list = list_.lock(); list && handle_) list->Remove(handle_);
        list_.reset();
        handle_ = 0;
    }

private:
    std::weak_ptr<detail::EventListBase> list_;
    EventHandle handle_ = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : list_(std::make_shared<List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventHandle Subscribe(Handler handler) { return list_->Add(Bound(std::move(handler))); }
    EventHandle Subscribe(const Object& owner, Handler handler) {
        return list_->Add(Bound(owner, std::move(handler)));
    }
    // The result must be kept: a discarded Subscription is destroyed at once and takes the handler
    // with it.
    [[nodiscard]] Subscription Scoped(Handler handler) {
        return Subscription(list_, Subscribe(std::move(handler)));
    }
    EventHandle operator+=(Handler handler) { return Subscribe(std::move(handler)); }
    void operator-=(EventHandle handle) { list_->Remove(handle); }
    void Unsubscribe(EventHandle handle) { list_->Remove(handle); }
    void UnsubscribeAll(const Object& owner) {
        auto& e = list_->entries;
        for (auto& entry : e)
            if (entry->handler.OwnedBy(owner)) entry->live = false;
        list_->Compact();
    }
    void Clear() {
        for (auto& entry : list_->entries) entry->live = false;
        list_->entries.clear();
    }
    // Tests each entry instead of taking the list's size, because a handler whose owner is gone
    // stays listed until something compacts the list.
    size_t count() const {
        return static_cast<size_t>(std::count_if(list_->entries.begin(), list_->entries.end(),
                                                 [](const auto& e) { return e->Callable(); }));
    }
    bool empty() const { return count() == 0; }

    // Handlers added during the raise are missing from the snapshot and wait for the next one. The
    // arguments are passed on as lvalues, so no handler can move them away from those after it.
    void Invoke(Args... args) const {
        if (list_->entries.empty()) return;
        auto snapshot = list_->entries;  // shared_ptrs: removal during the raise marks, never frees
        bool stale = false;
        for (const auto& entry : snapshot)
            if (!entry->live || !entry->handler(args...)) stale = true;
        if (stale) list_->Compact();
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    using Bound = OwnerBound<void(Args...)>;
    struct Entry {
        EventHandle handle;
        Bound handler;
        bool live = true;
        bool Callable() const { return live && handler.Callable(); }
    };
    struct List : detail::EventListBase {
        std::vector<std::shared_ptr<Entry>> entries;
        EventHandle next = 1;
        EventHandle Add(Bound handler) {
            EventHandle id = next++;
            entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler)}));
            return id;
        }
        // An unknown or already removed handle matches nothing, so repeating a removal is
        // harmless.
        void Remove(EventHandle handle) override {
            for (auto& e : entries)
                if (e->handle == handle) e->live = false;
            Compact();
        }
        void Compact() {
            std::erase_if(entries, [](const auto& e) { return !e->Callable(); });
        }
    };
    std::shared_ptr<List> list_;
};

}  // namespace engine

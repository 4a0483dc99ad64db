#pragma once
// A shop collection of items (T is ItemData or a subclass): the current (selected) item, the
// favourite, look-ups by id and name, random picks among locked, unlocked or owned items, and the
// compact save list.
#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/items/item_data.h"
#include "platform/core/event.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

namespace Base {

template <class T>
class ItemDatas {
public:
    using Item = std::shared_ptr<T>;
    using SaveList = std::vector<std::shared_ptr<ItemData>>;

    virtual ~ItemDatas() = default;

    std::vector<Item> list;
    inline static engine::Event<Item> OnChanged;

    // The selected item; when none is (or it has no name): the first selected and owned item, else
    // the first owned one, else the first. The result is marked owned and selected. None for an empty list.
    Item current() {
        if (!_current || _current->name.empty()) {
            _current = First([](const T& i) { return i.isSelected && i.isOwner; });
            if (!_current) _current = First([](const T& i) { return i.isOwner; });
            if (!_current && !list.empty()) _current = list.front();
        }
        if (_current) {
            _current->isOwner = true;
            _current->isSelected = true;
        }
        return _current;
    }
    void Setcurrent(Item value) {
        if (value == _current) return;
        if (_current) _current->isSelected = false;
        _current = std::move(value);
        if (!_current) return;
        _current->isSelected = true;
        engine::Log::Info(std::string(_current->TypeName()) + " Current OnChanged " + _current->id);
        OnChanged.Invoke(_current);
    }

    // The item with the highest count (the first of equal ones); none for an empty list.
    Item favorite() const {
        Item best;
        for (const Item& item : list)
            if (!best || item->count > best->count) best = item;
        return best;
    }
    void SetChanged(Item data) { OnChanged.Invoke(std::move(data)); }

    Item GetById(std::string_view id) {
        Item fallback = current();
        Item found = First([&](const T& i) { return i.id == id; });
        return found ? found : fallback;
    }
    Item GetByname(std::string_view name) {
        Item fallback = current();
        Item found = First([&](const T& i) { return i.name == name; });
        return found ? found : fallback;
    }
    // With an item: a random one of another id whose unlock state is isUnlocked; without: the first
    // with that state. The current item when none qualifies.
    Item GetDiffirentBy(const Item& itemData, bool isUnlocked) {
        Item fallback = current();
        if (!itemData) {
            Item found = First([&](const T& i) { return i.isUnlocked == isUnlocked; });
            return found ? found : fallback;
        }
        std::vector<Item> candidates = Where([&](const T& i) { return i.id != itemData->id && i.isUnlocked == isUnlocked; });
        if (candidates.empty()) return fallback;
        return candidates[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(candidates.size())))];
    }
    // Every item of another id, in random order.
    std::vector<Item> GetAllDiffirentBy(const Item& itemData) const {
        return Shuffled(Where([&](const T& i) { return !itemData || i.id != itemData->id; }));
    }
    Item GetNotUnlocked(bool random) const {
        return Pick(random, [](const T& i) { return !i.isUnlocked; });
    }
    // Soft stands for every unlock kind.
    Item GetNotUnlockedBy(CurrencyType unlockType, bool random) const {
        return Pick(random, [&](const T& i) { return !i.isUnlocked && Matches(i, unlockType); });
    }
    Item GetUnlockedBy(CurrencyType unlockType, bool random) const {
        return Pick(random, [&](const T& i) { return i.isUnlocked && Matches(i, unlockType); });
    }
    Item GetOwnerBy(CurrencyType unlockType, bool random) const {
        return Pick(random, [&](const T& i) { return i.isOwner && Matches(i, unlockType); });
    }

    // The items worth saving (unlocked, paid for or owned), reduced to their saved state.
    SaveList saveList() const {
        SaveList saved;
        for (const Item& item : list) {
            if (!item->isUnlocked && item->isOwnerPay <= 0 && !item->isOwner) continue;
            auto entry = std::make_shared<ItemData>();
            entry->id = item->id;
            entry->isUnlocked = item->isUnlocked;
            entry->isOwner = item->isOwner;
            entry->isSelected = item->isSelected;
            entry->count = item->count;
            entry->isOwnerBy = item->isOwnerBy;
            entry->isOwnerPay = item->isOwnerPay;
            saved.push_back(std::move(entry));
        }
        return saved;
    }
    // Copies each saved state into the first item of the same id, then marks the current item
    // selected. Nothing without a list.
    void UpdateFromSaveData(const SaveList* saved) {
        if (!saved) return;
        for (const auto& entry : *saved) {
            Item item = First([&](const T& i) { return i.id == entry->id; });
            if (!item) continue;
            item->count = entry->count;
            item->isOwnerBy = entry->isOwnerBy;
            item->isOwnerPay = entry->isOwnerPay;
            item->isSelected = entry->isSelected;
            item->isUnlocked = entry->isUnlocked;
            item->isOwner = entry->isOwner;
        }
        if (Item selected = current()) selected->isSelected = true;
    }

    // id = the name lower-cased, spaces and '-' turned into '_', surrounding white space removed.
    virtual void UpdateIdByName() {
        for (const Item& item : list) {
            std::string id = engine::text::ToLowerInvariant(item->name);
            std::replace(id.begin(), id.end(), ' ', '_');
            std::replace(id.begin(), id.end(), '-', '_');
            item->id = std::string(engine::text::Trim(id));
        }
    }
    virtual void UpdateIndex() {
        for (size_t i = 0; i < list.size(); ++i) list[i]->index = static_cast<int>(i);
    }
    virtual void ResetData() {
        for (const Item& item : list) {
            item->count = 0;
            item->isUnlocked = false;
            item->isOwner = false;
            item->isOwnerPay = 0;
        }
    }

private:
    static bool Matches(const T& item, CurrencyType unlockType) {
        return unlockType == CurrencyType::Soft || item.unlock == unlockType;
    }
    template <class Pred>
    Item First(Pred pred) const {
        for (const Item& item : list)
            if (item && pred(*item)) return item;
        return nullptr;
    }
    template <class Pred>
    std::vector<Item> Where(Pred pred) const {
        std::vector<Item> out;
        for (const Item& item : list)
            if (item && pred(*item)) out.push_back(item);
        return out;
    }
    // Sorted by a fresh random key per item.
    static std::vector<Item> Shuffled(std::vector<Item> items) {
        std::vector<float> keys(items.size());
        for (float& key : keys) key = engine::Random::Global().Value();
        std::vector<size_t> order(items.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
        std::vector<Item> out;
        out.reserve(items.size());
        for (size_t i : order) out.push_back(items[i]);
        return out;
    }
    template <class Pred>
    Item Pick(bool random, Pred pred) const {
        std::vector<Item> candidates = Where(pred);
        if (candidates.empty()) return nullptr;
        return random ? Shuffled(std::move(candidates)).front() : candidates.front();
    }

    Item _current;
};

}  // namespace Base

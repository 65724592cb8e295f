#pragma once
// Containers the engine's field serialiser can store although it stores neither dictionaries nor
// linked lists: each keeps a plain list mirror in its fields and converts between the mirror and
// the live structure at the serialiser's two hooks (OnBeforeSerialize, OnAfterDeserialize).
// Concrete uses register their fields with STRUCT_FIELDS(..., keys, values) or (..., _elements).
// Plain values; not thread-safe.
#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "shell/GameUtils.h"

template <class K, class V>
class SerializableDictionary : public std::map<K, V> {
public:
    std::vector<K> keys;
    std::vector<V> values;

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // A repeated key keeps its last value; mirrors of different lengths leave it empty.
    void OnAfterDeserialize() {
        this->clear();
        if (keys.size() != values.size()) {
            engine::Log::Error("there are " + std::to_string(keys.size()) + " keys and " +
                               std::to_string(values.size()) +
                               " values after deserialization. Make sure that both key and value types are "
                               "serializable.");
            return;
        }
        for (std::size_t i = 0; i < keys.size(); ++i) (*this)[keys[i]] = values[i];
    }
};

template <class T>
class SerializableLinkedList {
public:
    std::vector<T> _elements;  // the mirror, refreshed only before writing, by Import and by Clear

    void OnBeforeSerialize() { _elements.assign(_linkedList.begin(), _linkedList.end()); }
    void OnAfterDeserialize() { Import(_elements); }

    void Import(const std::vector<T>& source) {
        if (&source != &_elements) _elements = source;
        _linkedList.assign(_elements.begin(), _elements.end());
    }
    void AddFirst(const T& item) { _linkedList.push_front(item); }
    void AddFirst(const T& item, int times) {
        for (int i = 0; i < times; ++i) _linkedList.push_front(item);
    }
    void AddLast(const T& item) { _linkedList.push_back(item); }
    // On an empty list nothing is removed and false comes back (logged), never a crash.
    bool RemoveFirst() { return Remove(true); }
    bool RemoveLast() { return Remove(false); }
    // A random order of the items present at the mirror's last refresh.
    void Shuffle() {
        GameUtils::Shuffle(_elements);
        Import(_elements);
    }
    std::list<T>& GetLinkedList() { return _linkedList; }
    std::vector<T> ToList() const { return std::vector<T>(_linkedList.begin(), _linkedList.end()); }
    int Count() const { return static_cast<int>(_linkedList.size()); }
    void Clear() {
        _elements.clear();
        _linkedList.clear();
    }

private:
    bool Remove(bool first) {
        if (_linkedList.empty()) {
            engine::Log::Error("SerializableLinkedList: the linked list is empty");
            return false;
        }
        if (first)
            _linkedList.pop_front();
        else
            _linkedList.pop_back();
        return true;
    }
    std::list<T> _linkedList;  // the live contents; not serialised
};

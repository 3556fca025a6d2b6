#pragma once
// A compact index from a text to a number, for the large line lists of the
// data files. The keys are views the caller keeps alive; slots sit in one
// array and carry part of the hash, so a lookup compares text only when the
// hashes agree. Qt's node-based hash of QString keys grows slower than its
// size on large sections (a cache miss per probe); this one does not.
#include <QHashFunctions>
#include <QStringView>

#include <vector>

class TTextIndex
{
public:
    explicit TTextIndex(qsizetype expected)
    {
        size_t size = 16;
        while (size < size_t(expected) * 2) size *= 2;
        m_mask = size - 1;
        m_slots.resize(size);
    }
    // The hash a key is filed under; callers that look up many keys compute
    // them ahead so the slots can be fetched before they are needed.
    static size_t hashOf(QStringView key) { return qHash(key); }
    // Asks the processor for the slot of a hash: on a large index it is a
    // cache miss that a lookup a few keys later need not wait for.
    void prefetch(size_t h) const { __builtin_prefetch(&m_slots[h & m_mask]); }
    // The number stored under key, or nullptr.
    int* find(QStringView key) { return find(key, hashOf(key)); }
    int* find(QStringView key, size_t h)
    {
        const quint32 tag = quint32(h) | 1u;
        for (size_t i = h & m_mask;; i = (i + 1) & m_mask) {
            Slot& s = m_slots[i];
            if (s.tag == 0) return nullptr;
            if (s.tag == tag && s.key == key) return &s.value;
        }
    }
    // Stores a key that is not in the index yet.
    void insert(QStringView key, int value) { insert(key, hashOf(key), value); }
    void insert(QStringView key, size_t h, int value)
    {
        if (++m_count * 2 > m_slots.size()) grow();
        place(key, h, value);
    }

private:
    struct Slot {
        quint32 tag = 0;   // 0: empty
        int value = 0;
        QStringView key;
    };
    void place(QStringView key, size_t h, int value)
    {
        size_t i = h & m_mask;
        while (m_slots[i].tag != 0) i = (i + 1) & m_mask;
        m_slots[i] = {quint32(h) | 1u, value, key};
    }
    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        m_mask = m_slots.size() - 1;
        for (const Slot& s : old)
            if (s.tag != 0) place(s.key, hashOf(s.key), s.value);
    }
    size_t m_mask = 0;
    size_t m_count = 0;
    std::vector<Slot> m_slots;
};

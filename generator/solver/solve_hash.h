// The 64-bit hash that tells the solver's positions apart, and the set of the hashes of the
// positions a search has examined.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "generator/solver/solve_position.h"

namespace solver {

inline std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebULL;
    h ^= h >> 31;
    return h;
}

// Folds two words into one through their 128-bit product.
inline std::uint64_t Fold(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// The cells of the four columns in play, eight at a time, folded in pairs that do not wait
// for each other. Never 0 or 1, which mark free and erased slots of SeenPositions.
inline std::uint64_t Hash(const Position& p) {
    constexpr std::array<std::uint64_t, 8> kSalt = {
        0xa0761d6478bd642fULL, 0xe7037ed1a0b428dbULL, 0x8ebc6af09c88c6e3ULL, 0x589965cc75374cc3ULL,
        0x1d8e4e27c47d124fULL, 0x9e3779b97f4a7c15ULL, 0xbf58476d1ce4e5b9ULL, 0x94d049bb133111ebULL};
    std::array<std::uint64_t, 8> words{};
    std::memcpy(words.data(), p.cells.data(), sizeof words);
    std::uint64_t h = 0;
    for (std::size_t i = 0; i < words.size(); i += 2)
        h ^= Fold(words[i] ^ kSalt[i], words[i + 1] ^ kSalt[i + 1]);
    h = Mix(h);
    return h <= 1 ? h + 2 : h;
}

// Hashes of the positions examined, open addressing, kept at most half full. A position
// left half-searched when a run of the search is broken off is taken out again.
class SeenPositions {
  public:
    // False when the hash was already there.
    bool Insert(std::uint64_t h) {
        if (2 * (used_ + 1) > slots_.size())
            Grow();
        return Place(slots_, h, used_);
    }
    void Erase(std::uint64_t h) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = h & mask; slots_[i] != kFree; i = (i + 1) & mask) {
            if (slots_[i] == h) {
                slots_[i] = kErased;
                return;
            }
        }
    }

  private:
    static constexpr std::uint64_t kFree = 0;
    static constexpr std::uint64_t kErased = 1;

    static bool Place(std::vector<std::uint64_t>& slots, std::uint64_t h, std::size_t& used) {
        const std::size_t mask = slots.size() - 1;
        std::size_t reuse = slots.size();
        std::size_t i = h & mask;
        for (; slots[i] != kFree; i = (i + 1) & mask) {
            if (slots[i] == h)
                return false;
            if (slots[i] == kErased && reuse == slots.size())
                reuse = i;
        }
        if (reuse == slots.size()) {
            reuse = i;
            ++used;
        }
        slots[reuse] = h;
        return true;
    }
    void Grow() {
        std::vector<std::uint64_t> bigger(slots_.empty() ? 4096 : 2 * slots_.size(), kFree);
        used_ = 0;
        for (std::uint64_t h : slots_)
            if (h != kFree && h != kErased)
                Place(bigger, h, used_);
        slots_.swap(bigger);
    }

    std::vector<std::uint64_t> slots_;
    std::size_t used_ = 0;  // slots not free, erased ones included
};

}  // namespace solver

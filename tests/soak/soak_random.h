#pragma once
// The bot's own random numbers: a small generator whose draws are the same in every build and
// library, so that a game number always plays the same game.

#include <cstdint>
#include <span>

class soak_random {
public:
    explicit soak_random(uint64_t seed) : state_(seed) {}

    uint64_t next()
    {
        // splitmix64: every seed, zero included, gives a full-period stream.
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A number from 0 to bound - 1; bound is at least 1.
    int below(int bound) { return static_cast<int>(next() % static_cast<uint64_t>(bound)); }
    // True once in every `in` draws on average.
    bool one_in(int in) { return below(in) == 0; }
    template <typename T>
    const T &pick(std::span<const T> items)
    {
        return items[static_cast<size_t>(below(static_cast<int>(items.size())))];
    }

private:
    uint64_t state_;
};

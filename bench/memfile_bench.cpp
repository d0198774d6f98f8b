// The binary save diff on a snapshot of realistic size: encoding a new 1 MiB snapshot against
// the previous one and applying the diff back, for the few hundred changes of a typical turn
// and for many scattered changes. The counters report the diff size per changed byte.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "memfile.h"

namespace {

constexpr size_t snapshot_size = 1 << 20;
constexpr size_t record_size = 64;  // saves write records of a few dozen bytes at a time

using bytes = std::vector<uint8_t>;

// Mostly small numbers and zeroes, as a save holds.
bytes old_snapshot()
{
    std::mt19937 rng(1);
    bytes data(snapshot_size);
    for (auto &b : data)
        b = rng() % 3 ? 0 : uint8_t(rng() % 24);
    return data;
}

// The changes of a turn: counters that go up by one and monsters that step one square.
bytes new_snapshot(const bytes &old_data, int changes, std::vector<size_t> &hints)
{
    std::mt19937 rng(2);
    bytes data = old_data;
    hints.clear();
    for (int i = 0; i < changes; i++) {
        size_t at = rng() % (data.size() - 1);
        if (i % 2) {
            data[at]++;
        } else {
            data[at] = uint8_t(data[at] + 1);
            data[at + 1] = uint8_t(data[at + 1] - 1);
            hints.push_back(at);
        }
    }
    return data;
}

struct diff_fixture {
    memfile base;
    bytes next_data;
    std::vector<size_t> hints;
    int changed_bytes = 0;

    explicit diff_fixture(int changes)
    {
        bytes old_data = old_snapshot();
        mnew(&base, nullptr);
        mwrite(&base, old_data.data(), old_data.size());
        next_data = new_snapshot(old_data, changes, hints);
        std::sort(hints.begin(), hints.end());
        for (size_t i = 0; i < old_data.size(); i++)
            changed_bytes += old_data[i] != next_data[i];
    }

    // Writes the new snapshot in records, announcing each moved monster, and ends the diff.
    void encode(memfile *next, size_t piece) const
    {
        mnew(next, &base);
        size_t hint = 0;
        for (size_t at = 0; at < next_data.size();) {
            size_t end = std::min(at + piece, next_data.size());
            while (hint < hints.size() && hints[hint] < at)
                hint++;
            bool announce = hint < hints.size() && hints[hint] < end;
            if (announce)
                end = hints[hint++];
            mwrite(next, next_data.data() + at, end - at);
            if (announce)
                mhint_mon_coordinates(next);
            at = end;
        }
        mdiffflush(next, true);
    }
};

void no_error(const char *, const void *) { std::abort(); }

void report(benchmark::State &state, const diff_fixture &fx, int32_t diff_size)
{
    state.counters["changed_bytes"] = fx.changed_bytes;
    state.counters["diff_bytes"] = diff_size;
    state.counters["diff_per_changed_byte"] = double(diff_size) / fx.changed_bytes;
}

void BM_DiffEncode(benchmark::State &state)
{
    const diff_fixture fx(int(state.range(0)));
    memfile next;
    fx.encode(&next, size_t(state.range(1)));
    const int32_t diff_size = next.diffpos;
    for (auto _ : state) {
        fx.encode(&next, size_t(state.range(1)));
        if (next.diffpos != diff_size) {
            state.SkipWithError("the same snapshot encoded to a diff of another size");
            break;
        }
    }
    report(state, fx, next.diffpos);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(snapshot_size));
}

void BM_DiffApply(benchmark::State &state)
{
    const diff_fixture fx(int(state.range(0)));
    memfile next;
    fx.encode(&next, record_size);
    memfile out;
    for (auto _ : state) {
        mnew(&out, nullptr);
        mdiffapply(next.diffbuf.get(), next.diffpos, &fx.base, &out, no_error);
        if (out.pos != next.pos) {
            state.SkipWithError("the applied diff made a snapshot of another size");
            break;
        }
    }
    if (!mequal(&next, &out, nullptr))
        state.SkipWithError("the applied diff differs from the snapshot");
    report(state, fx, next.diffpos);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(snapshot_size));
}

}  // namespace

// Arguments: changes, bytes per write (4: one integer field at a time).
BENCHMARK(BM_DiffEncode)
    ->Args({300, record_size})
    ->Args({300, 4})
    ->Args({20000, record_size})
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiffApply)->Arg(300)->Arg(20000)->Iterations(50)->Unit(benchmark::kMicrosecond);

// Benchmarks of the common library's bulk routines: the identifier trie of the level
// restore, the base-85 codec, and the line scrambler of the text data files.

#include "base85.h"
#include "trie.h"
#include "xcrypt.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Identifiers as a level restore sees them: increasing, with gaps.
std::vector<uint32_t> object_ids(size_t count)
{
    std::vector<uint32_t> ids;
    uint32_t id = 2;
    for (size_t i = 0; i < count; ++i) {
        // The step runs from 1 to 13, so the identifiers strictly increase and none repeats: 3,
        // 11, 13, 22 and so on.
        id += 1 + static_cast<uint32_t>(i * 7 % 13);
        ids.push_back(id);
    }
    return ids;
}

// Times filling a table from null and emptying it again as one unit. The address of ids is stored
// under each identifier, merely as a known pointer to compare with afterwards.
void trie_build_and_empty(benchmark::State &state)
{
    std::vector<uint32_t> ids = object_ids(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        trietable *table = nullptr;
        for (uint32_t id : ids)
            trietable_add(&table, id, &ids);
        const bool holds_last = trietable_find(table, ids.back()) == &ids;
        trietable_empty(&table);
        // Emptying must also set the caller's pointer back to null, so a table left non-null
        // counts as an error.
        if (!holds_last || table) {
            state.SkipWithError("the table did not hold its identifiers, or kept them");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The table is built once before the loop, so the time covers lookups alone, each of which must
// succeed.
void trie_lookup(benchmark::State &state)
{
    std::vector<uint32_t> ids = object_ids(static_cast<size_t>(state.range(0)));
    trietable *table = nullptr;
    for (uint32_t id : ids)
        trietable_add(&table, id, &ids);
    for (auto _ : state)
        for (uint32_t id : ids)
            if (trietable_find(table, id) != &ids) {
                state.SkipWithError("an identifier was not found");
                break;
            }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Stands after the loop, so the table is released outside the timing, and after a failed
    // lookup too.
    trietable_empty(&table);
}

void base85_round_trip(benchmark::State &state)
{
    auto size = static_cast<int>(state.range(0));
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    // As 131 is odd, any 256 bytes in a row hold every byte value once; the data starts 7, 138,
    // 13.
    for (int i = 0; i < size; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<unsigned char>(i * 131 + 7);
    // The extra byte is for the terminating zero, since base85dec is given no length.
    std::string text(static_cast<size_t>(base85enclen(size)) + 1, '\0');
    std::vector<unsigned char> decoded(bytes.size());
    for (auto _ : state) {
        base85enc(bytes.data(), size, text.data());
        if (base85dec(text.c_str(), decoded.data()) != size || decoded != bytes) {
            state.SkipWithError("the decoded bytes are not the encoded ones");
            break;
        }
    }
    // Counts the raw bytes, not the longer encoded text.
    state.SetBytesProcessed(state.iterations() * size);
}

void xcrypt_line(benchmark::State &state)
{
    const std::string line = "They say that a rumour scrambled twice reads the same as before.";
    std::string out(line.size() + 1, '\0');
    // A character scrambled to zero would end the text early and show up as a shorter length.
    for (auto _ : state)
        if (std::strlen(xcrypt(line.c_str(), out.data())) != line.size()) {
            state.SkipWithError("the scrambled line changed length");
            break;
        }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(line.size()));
}

} // namespace

BENCHMARK(trie_build_and_empty)->Arg(64)->Arg(4096)->Iterations(2000);
BENCHMARK(trie_lookup)->Arg(64)->Arg(4096)->Iterations(2000);
BENCHMARK(base85_round_trip)->Arg(64)->Arg(65536)->Iterations(2000);
BENCHMARK(xcrypt_line)->Iterations(1'000'000);

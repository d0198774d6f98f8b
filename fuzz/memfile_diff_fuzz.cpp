// The snapshot diff decoder on an arbitrary diff against an arbitrary base file. The input is
// the base's length (two bytes, little-endian), the base, then the diff.
#include <cstddef>
#include <cstdint>

#include "engine_harness.h"
#include "memfile.h"

namespace {

struct diff_refused {};

[[noreturn]] void refuse_diff(const char *, const void *) { throw diff_refused{}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    size_t base_size = size_t(data[0] | data[1] << 8);
    if (base_size > size - 2)
        base_size = size - 2;
    const uint8_t *diff = data + 2 + base_size;
    size_t diff_size = size - 2 - base_size;

    fuzz_engine::prepare();
    memfile base, out;
    mnew(&base, nullptr);
    mwrite(&base, data + 2, base_size);
    mnew(&out, nullptr);
    fuzz_engine::run_guarded([&] {
        try {
            mdiffapply(diff, int32_t(diff_size), &base, &out, refuse_diff);
        } catch (const diff_refused &) {
        }
    });
    mfree(&out);
    mfree(&base);
    return 0;
}

// Payloads of the game log: names, texts, bones files, snapshots and diffs, compressed with
// zlib when that makes them shorter, always carried as base64 on one line.

#include <array>
#include <charconv>
#include <cstdint>

#include <zlib.h>

#include "checkpoint.h"
#include "log.h"
#include "log_internal.h"
#include "messages.h"

namespace {

constexpr char base64_alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
static_assert(sizeof base64_alphabet == 65);

// A compressed payload may not claim to inflate past this, nor past this ratio of its size:
// the declared length comes from the file and sizes a buffer.
constexpr size_t max_inflated_size = size_t{256} << 20;
constexpr size_t max_inflate_ratio = 1100;

void append_base64(std::string &out, const uint8_t *data, size_t len)
{
    out.reserve(out.size() + (len + 2) / 3 * 4);
    for (size_t i = 0; i < len; i += 3) {
        uint32_t group = uint32_t(data[i]) << 16;
        if (i + 1 < len)
            group |= uint32_t(data[i + 1]) << 8;
        if (i + 2 < len)
            group |= data[i + 2];
        out += base64_alphabet[group >> 18];
        out += base64_alphabet[(group >> 12) & 63];
        out += i + 1 < len ? base64_alphabet[(group >> 6) & 63] : '=';
        out += i + 2 < len ? base64_alphabet[group & 63] : '=';
    }
}

// Characters outside the alphabet count as zero. A table, as loading a game decodes every
// snapshot line it passes.
constexpr std::array<uint8_t, 256> base64_values = [] {
    std::array<uint8_t, 256> values{};
    for (int i = 0; i < 64; i++)
        values[uint8_t(base64_alphabet[i])] = uint8_t(i);
    return values;
}();

uint32_t base64_value(char c) { return base64_values[uint8_t(c)]; }

// The bytes of text; trailing "=" (or the end) in a group's last two places drops a byte each.
std::vector<uint8_t> decode_base64(std::string_view text)
{
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3 + 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t group = 0;
        int bytes = 3;
        for (size_t k = 0; k < 4; k++) {
            char c = i + k < text.size() ? text[i + k] : '=';
            if (c == '=' && k >= 2)
                bytes--;
            group = group << 6 | (c == '=' ? 0 : base64_value(c));
        }
        for (int b = 0; b < bytes; b++)
            out.push_back(uint8_t(group >> (16 - 8 * b)));
    }
    return out;
}

// The declared length and where the base64 starts, for a payload "$n$...".
bool parse_compressed_prefix(std::string_view payload, size_t &declared, size_t &body)
{
    size_t end = payload.find('$', 1);
    if (end == std::string_view::npos)
        return false;
    auto [stop, ec] = std::from_chars(payload.data() + 1, payload.data() + end, declared);
    body = end + 1;
    return ec == std::errc{} && stop == payload.data() + end && end > 1;
}

payload_error inflate_into(const std::vector<uint8_t> &packed, size_t declared,
                           std::vector<uint8_t> &out)
{
    out.assign(declared, 0);
    uLongf got = uLongf(declared);
    int rc = uncompress(out.data(), &got, packed.data(), uLong(packed.size()));
    switch (rc) {
    case Z_OK:
        if (got != declared)
            return payload_error::inflate_size;
        return payload_error::none;
    case Z_BUF_ERROR:
        return payload_error::inflate_size;
    case Z_MEM_ERROR:
        return payload_error::inflate_memory;
    case Z_DATA_ERROR:
        return payload_error::inflate_corrupt;
    default:
        return payload_error::inflate_unknown;
    }
}

// One level-9 deflate state, reset for each payload: compress2() would allocate and set up a
// fresh one, a few hundred kilobytes, for every few-byte diff of a turn. The bytes out are
// those of compress2().
class payload_deflater {
public:
    payload_deflater() { ready_ = deflateInit(&stream_, 9) == Z_OK; }
    ~payload_deflater()
    {
        if (ready_)
            deflateEnd(&stream_);
    }
    payload_deflater(const payload_deflater &) = delete;
    payload_deflater &operator=(const payload_deflater &) = delete;

    // Compresses len bytes into out, which holds compressBound(len); the bytes written, or
    // false on failure.
    bool compress(const uint8_t *in, size_t len, std::vector<uint8_t> &out, size_t &written)
    {
        if (!ready_ || deflateReset(&stream_) != Z_OK)
            return false;
        stream_.next_in = const_cast<Bytef *>(in);
        stream_.avail_in = uInt(len);
        stream_.next_out = out.data();
        stream_.avail_out = uInt(out.size());
        if (deflate(&stream_, Z_FINISH) != Z_STREAM_END)
            return false;
        written = size_t(stream_.total_out);
        return true;
    }

private:
    z_stream stream_{};
    bool ready_ = false;
};

}  // namespace

std::optional<std::string> try_encode_payload(const void *data, size_t len)
{
    const auto *bytes = static_cast<const uint8_t *>(data);
    // One per thread: a save backup is compressed on a worker while the game goes on.
    thread_local payload_deflater deflater;
    std::vector<uint8_t> packed(compressBound(uLong(len)));
    size_t packed_len = 0;
    if (len > UINT32_MAX || !deflater.compress(bytes, len, packed, packed_len))
        return std::nullopt;
    std::string prefix = std::string("$").append(std::to_string(len)).append("$");
    std::string out;
    if (prefix.size() + packed_len < len) {
        out = prefix;
        append_base64(out, packed.data(), packed_len);
    } else {
        append_base64(out, bytes, len);
    }
    return out;
}

size_t base64_strlen(std::string_view payload)
{
    size_t declared, body;
    if (!payload.empty() && payload[0] == '$' && parse_compressed_prefix(payload, declared, body))
        return declared;
    return payload.size();
}

std::string encode_payload(const void *data, size_t len)
{
    std::optional<std::string> payload = try_encode_payload(data, len);
    if (!payload)
        panic("Could not compress input data!");
    return std::move(*payload);
}

payload_error decode_payload(std::string_view payload, size_t limit, std::vector<uint8_t> &out)
{
    if (payload.empty() || payload[0] != '$') {
        out = decode_base64(payload);
        return out.size() >= limit ? payload_error::too_long_plain : payload_error::none;
    }
    size_t declared, body;
    if (!parse_compressed_prefix(payload, declared, body))
        return payload_error::inflate_corrupt;
    std::vector<uint8_t> packed = decode_base64(payload.substr(body));
    if (declared > limit || declared > max_inflated_size ||
        declared > max_inflate_ratio * (packed.size() + 1))
        return payload_error::too_long_compressed;
    return inflate_into(packed, declared, out);
}

const char *inflate_error_text(payload_error error)
{
    switch (error) {
    case payload_error::inflate_size:
        return "Invalid size";
    case payload_error::inflate_memory:
        return "Out of memory";
    case payload_error::inflate_corrupt:
        return "Corrupted file";
    default:
        return "(unknown error)";
    }
}

void payload_failure(payload_error error)
{
    switch (error) {
    case payload_error::too_long_compressed:
        error_reading_save("Compressed base64 data was too long at %ld\n");
    case payload_error::too_long_plain:
        error_reading_save("Uncompressed base64 data was too long at %ld\n");
    default:
        error_reading_save(
            msgprintf("Decompressing save file failed at %%ld: %s\n", inflate_error_text(error)));
    }
}

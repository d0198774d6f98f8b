// ChaCha20-Poly1305 as RFC 8439 defines it, and the user's key file.
#include "server_secret.h"

#include "plat.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Encrypts and authenticates short texts under a 32-byte key, and loads or makes that key.
// seal_secret draws a nonce, encrypts with the key stream from block 1 on and appends a tag over
// the ciphertext; open_secret checks the tag before it decrypts. The tag's own one-time key comes
// from block 0 of the same stream, which is why the data must never start there. A sealed text is
// laid out as nonce, ciphertext, tag, and is 28 bytes longer than the plain one.
constexpr size_t nonce_size = 12;
constexpr size_t tag_size = 16;

// Little-endian whatever the host's byte order: 01 02 00 00 gives 0x201, or 513. Going byte by
// byte also allows the unaligned offsets poly1305 reads from.
uint32_t load32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void store32(uint8_t *p, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// n must be 1 to 31, since a shift by 32 is undefined.
uint32_t rotl(uint32_t v, int n) { return v << n | v >> (32 - n); }

void quarter_round(uint32_t *x, int a, int b, int c, int d)
{
    // The comma makes the second half use the x[a] just computed; the order of the four lines
    // matters in the same way.
    x[a] += x[b], x[d] = rotl(x[d] ^ x[a], 16);
    x[c] += x[d], x[b] = rotl(x[b] ^ x[c], 12);
    x[a] += x[b], x[d] = rotl(x[d] ^ x[a], 8);
    x[c] += x[d], x[b] = rotl(x[b] ^ x[c], 7);
}

// Fills out with the 64 key stream bytes for one counter value. The same key, nonce and counter
// give the same bytes, so no such triple may serve two different texts.
void chacha20_block(const secret_key &key, const std::array<uint8_t, 12> &nonce, uint32_t counter,
                    uint8_t out[64])
{
    uint32_t state[16] = {0x61707865, 0x3320646e, 0x79622d32, 0x6b206574};
    for (int i = 0; i < 8; i++)
        state[4 + i] = load32(key.data() + 4 * i);
    state[12] = counter;
    for (int i = 0; i < 3; i++)
        state[13 + i] = load32(nonce.data() + 4 * i);
    uint32_t x[16];
    memcpy(x, state, sizeof x);
    // Each pass is two rounds, one over the columns and one over the diagonals of the 4 by 4
    // state, twenty in all.
    for (int round = 0; round < 10; round++) {
        quarter_round(x, 0, 4, 8, 12);
        quarter_round(x, 1, 5, 9, 13);
        quarter_round(x, 2, 6, 10, 14);
        quarter_round(x, 3, 7, 11, 15);
        quarter_round(x, 0, 5, 10, 15);
        quarter_round(x, 1, 6, 11, 12);
        quarter_round(x, 2, 7, 8, 13);
        quarter_round(x, 3, 4, 9, 14);
    }
    // Adding the starting state keeps the block from being run backwards to the key.
    for (int i = 0; i < 16; i++)
        store32(out + 4 * i, x[i] + state[i]);
}

// Poly1305 in five 26-bit limbs.
class poly1305 {
public:
    explicit poly1305(const secret_key &key)
    {
        // Limb i starts at bit 26*i, which is byte 3*i plus 2*i bits; hence offsets 0, 3, 6, 9, 12
        // and shifts 0 to 8. The masks also clear the bits of r that the standard wants zero.
        r_[0] = load32(&key[0]) & 0x3ffffff;
        r_[1] = (load32(&key[3]) >> 2) & 0x3ffff03;
        r_[2] = (load32(&key[6]) >> 4) & 0x3ffc0ff;
        r_[3] = (load32(&key[9]) >> 6) & 0x3f03fff;
        r_[4] = (load32(&key[12]) >> 8) & 0x00fffff;
        for (int i = 0; i < 4; i++)
            pad_[i] = load32(&key[16 + 4 * i]);
    }

    // Adds the message in 16-byte blocks, a short last block filled up with zeros: the AEAD's
    // padding of its parts.
    void update(const uint8_t *msg, size_t len)
    {
        // Padding happens at the end of each call, so one part of the message must come in a
        // single call. 20 bytes make two blocks, the second with 4 bytes and 12 zeros; an empty
        // part adds none.
        while (len > 0) {
            uint8_t block[17] = {};
            size_t n = len < 16 ? len : 16;
            memcpy(block, msg, n);
            // Sets the bit just above the 16 bytes, 2^128.
            block[16] = 1;
            add_block(block);
            msg += n;
            len -= n;
        }
    }

    std::array<uint8_t, 16> finish()
    {
        // Carries start at h1 because add_block leaves h0 within 26 bits and only h1 may be
        // slightly over.
        uint32_t h0 = h_[0], h1 = h_[1], h2 = h_[2], h3 = h_[3], h4 = h_[4];
        uint32_t c = h1 >> 26; h1 &= 0x3ffffff;
        h2 += c; c = h2 >> 26; h2 &= 0x3ffffff;
        h3 += c; c = h3 >> 26; h3 &= 0x3ffffff;
        h4 += c; c = h4 >> 26; h4 &= 0x3ffffff;
        // A carry out of the top limb is worth 2^130, which is 5 modulo p = 2^130 - 5.
        h0 += c * 5; c = h0 >> 26; h0 &= 0x3ffffff;
        h1 += c;
        // h - p, kept when it does not go below zero.
        uint32_t g0 = h0 + 5; c = g0 >> 26; g0 &= 0x3ffffff;
        uint32_t g1 = h1 + c; c = g1 >> 26; g1 &= 0x3ffffff;
        uint32_t g2 = h2 + c; c = g2 >> 26; g2 &= 0x3ffffff;
        uint32_t g3 = h3 + c; c = g3 >> 26; g3 &= 0x3ffffff;
        // g is h + 5 - 2^130, that is h - p; the top limb wraps when this is below zero.
        uint32_t g4 = h4 + c - (1u << 26);
        // With g4 wrapped its top bit is 1 and the mask 0, which keeps h; otherwise the mask is
        // all ones and takes g. No branch depends on the value.
        uint32_t mask = (g4 >> 31) - 1;
        h0 = (h0 & ~mask) | (g0 & mask);
        h1 = (h1 & ~mask) | (g1 & mask);
        h2 = (h2 & ~mask) | (g2 & mask);
        h3 = (h3 & ~mask) | (g3 & mask);
        h4 = (h4 & ~mask) | (g4 & mask);
        // Packs the 26-bit limbs into 32-bit words and adds the second half of the key, the carry
        // passing on in f's upper half. The carry out of the last word is dropped, so the sum is
        // modulo 2^128.
        uint64_t f = uint64_t(h0 | h1 << 26) + pad_[0];
        uint32_t out[4];
        out[0] = static_cast<uint32_t>(f);
        f = uint64_t((h1 >> 6) | (h2 << 20)) + pad_[1] + (f >> 32);
        out[1] = static_cast<uint32_t>(f);
        f = uint64_t((h2 >> 12) | (h3 << 14)) + pad_[2] + (f >> 32);
        out[2] = static_cast<uint32_t>(f);
        f = uint64_t((h3 >> 18) | (h4 << 8)) + pad_[3] + (f >> 32);
        out[3] = static_cast<uint32_t>(f);
        std::array<uint8_t, 16> tag;
        for (int i = 0; i < 4; i++)
            store32(&tag[4 * i], out[i]);
        return tag;
    }

private:
    void add_block(const uint8_t block[17])
    {
        h_[0] += load32(&block[0]) & 0x3ffffff;
        h_[1] += (load32(&block[3]) >> 2) & 0x3ffffff;
        h_[2] += (load32(&block[6]) >> 4) & 0x3ffffff;
        h_[3] += (load32(&block[9]) >> 6) & 0x3ffffff;
        // The limb starts at bit 104, so the marker bit 128 lands on its bit 24.
        h_[4] += (load32(&block[12]) >> 8) | uint32_t(block[16]) << 24;
        const uint32_t r0 = r_[0], r1 = r_[1], r2 = r_[2], r3 = r_[3], r4 = r_[4];
        // Limb products of weight 2^130 and above fold back multiplied by 5; the s values have
        // that factor built in.
        const uint32_t s1 = r1 * 5, s2 = r2 * 5, s3 = r3 * 5, s4 = r4 * 5;
        using u64 = uint64_t;
        u64 d0 = u64(h_[0]) * r0 + u64(h_[1]) * s4 + u64(h_[2]) * s3 + u64(h_[3]) * s2 + u64(h_[4]) * s1;
        u64 d1 = u64(h_[0]) * r1 + u64(h_[1]) * r0 + u64(h_[2]) * s4 + u64(h_[3]) * s3 + u64(h_[4]) * s2;
        u64 d2 = u64(h_[0]) * r2 + u64(h_[1]) * r1 + u64(h_[2]) * r0 + u64(h_[3]) * s4 + u64(h_[4]) * s3;
        u64 d3 = u64(h_[0]) * r3 + u64(h_[1]) * r2 + u64(h_[2]) * r1 + u64(h_[3]) * r0 + u64(h_[4]) * s4;
        u64 d4 = u64(h_[0]) * r4 + u64(h_[1]) * r3 + u64(h_[2]) * r2 + u64(h_[3]) * r1 + u64(h_[4]) * r0;
        // One carry pass is enough to keep the next block's products within 64 bits; finish does
        // the full reduction.
        u64 c = d0 >> 26; h_[0] = d0 & 0x3ffffff;
        d1 += c; c = d1 >> 26; h_[1] = d1 & 0x3ffffff;
        d2 += c; c = d2 >> 26; h_[2] = d2 & 0x3ffffff;
        d3 += c; c = d3 >> 26; h_[3] = d3 & 0x3ffffff;
        d4 += c; c = d4 >> 26; h_[4] = d4 & 0x3ffffff;
        h_[0] += static_cast<uint32_t>(c * 5);
        h_[1] += h_[0] >> 26;
        h_[0] &= 0x3ffffff;
    }

    uint32_t r_[5];
    uint32_t h_[5] = {};
    uint32_t pad_[4];
};

// The tag over the ciphertext (no additional data) with the block-0 key.
std::array<uint8_t, 16> aead_tag(const secret_key &key, const std::array<uint8_t, 12> &nonce,
                                 const uint8_t *cipher, size_t len)
{
    uint8_t block0[64];
    chacha20_block(key, nonce, 0, block0);
    secret_key one_time;
    // Only the first 32 of the block's 64 bytes are used.
    memcpy(one_time.data(), block0, one_time.size());
    poly1305 mac(one_time);
    mac.update(cipher, len);
    // The first eight bytes stay zero, the length of the absent additional data; the rest is the
    // ciphertext's length, lowest byte first. 300 bytes give 2c 01 and six zeros.
    uint8_t lengths[16] = {};
    for (int i = 0; i < 8; i++)
        lengths[8 + i] = static_cast<uint8_t>(static_cast<uint64_t>(len) >> (8 * i));
    mac.update(lengths, sizeof lengths);
    return mac.finish();
}

} // namespace

void chacha20_xor(const secret_key &key, const std::array<uint8_t, 12> &nonce, uint32_t counter,
                  uint8_t *data, size_t len)
{
    uint8_t stream[64];
    // Each 64 bytes take the next counter: 100 bytes use two blocks and 36 bytes of the second. As
    // it is an XOR, the same call encrypts and decrypts.
    for (size_t done = 0; done < len; done += 64, counter++) {
        chacha20_block(key, nonce, counter, stream);
        for (size_t i = 0; i < 64 && done + i < len; i++)
            data[done + i] ^= stream[i];
    }
}

std::string seal_secret(const secret_key &key, std::string_view plain)
{
    std::array<uint8_t, 12> nonce;
    if (!plat_entropy(nonce.data(), nonce.size()))
        return {};
    std::string sealed(reinterpret_cast<const char *>(nonce.data()), nonce.size());
    sealed.append(plain);
    // Taken after the append, which may move the string's buffer, and not used again once the tag
    // is appended.
    auto *cipher = reinterpret_cast<uint8_t *>(sealed.data()) + nonce_size;
    chacha20_xor(key, nonce, 1, cipher, plain.size());
    auto tag = aead_tag(key, nonce, cipher, plain.size());
    sealed.append(reinterpret_cast<const char *>(tag.data()), tag.size());
    return sealed;
}

bool open_secret(const secret_key &key, std::string_view sealed, std::string &plain)
{
    // Also keeps the length subtraction below from wrapping around.
    if (sealed.size() < nonce_size + tag_size)
        return false;
    std::array<uint8_t, 12> nonce;
    memcpy(nonce.data(), sealed.data(), nonce_size);
    std::string text(sealed.substr(nonce_size, sealed.size() - nonce_size - tag_size));
    auto *cipher = reinterpret_cast<uint8_t *>(text.data());
    auto tag = aead_tag(key, nonce, cipher, text.size());
    // Gathers the differences of all 16 bytes, so the time taken does not tell where the first one
    // is. plain is left untouched on a mismatch.
    uint8_t difference = 0;
    for (size_t i = 0; i < tag_size; i++)
        difference |= tag[i] ^ static_cast<uint8_t>(sealed[sealed.size() - tag_size + i]);
    if (difference != 0)
        return false;
    chacha20_xor(key, nonce, 1, cipher, text.size());
    plain = std::move(text);
    return true;
}

bool load_secret_key(const std::string &path, secret_key &key)
{
    unique_fd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // An existing file that is too short fails here and is never replaced, since a new key could
    // not open what the old one sealed.
    if (fd)
        return plat_read_full(fd.get(), key.data(), key.size()) == static_cast<ssize_t>(key.size());
    // Only a missing file leads to a new key; any other error in opening it does not.
    if (errno != ENOENT || !plat_entropy(key.data(), key.size()))
        return false;
    // A key made by another client at the same moment wins: the rename never replaces it.
    std::string content(reinterpret_cast<const char *>(key.data()), key.size());
    const std::string temporary = path + ".new";
    unique_fd out(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    // Synced before the rename, so that the final name does not appear ahead of its content.
    bool written = out && plat_write_full(out.get(), content.data(), content.size()) &&
                   fsync(out.get()) == 0;
    out.reset();
    if (!written || !plat_rename_noreplace(temporary.c_str(), path.c_str())) {
        unlink(temporary.c_str());
        // Reads the key that is there by now, over the one just generated; if there is still none,
        // the call fails.
        unique_fd again(open(path.c_str(), O_RDONLY | O_CLOEXEC));
        return again && plat_read_full(again.get(), key.data(), key.size()) ==
                            static_cast<ssize_t>(key.size());
    }
    return true;
}

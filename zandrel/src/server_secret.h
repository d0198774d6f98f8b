#pragma once
// Protection of the passwords kept in the server list: ChaCha20-Poly1305 under a random key of
// the user's own, kept in a file only the user may read. It keeps the passwords from anyone
// who reads the list alone; whoever can read the user's files can read them too.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using secret_key = std::array<uint8_t, 32>;

// The user's key from the file at path, made (readable by the user only) when there is none;
// false when it can neither be read nor made.
bool load_secret_key(const std::string &path, secret_key &key);

// plain sealed under key with a fresh nonce: nonce, ciphertext and tag; empty on failure.
std::string seal_secret(const secret_key &key, std::string_view plain);
// The plain text of what seal_secret made; false when it was sealed under another key or
// damaged.
bool open_secret(const secret_key &key, std::string_view sealed, std::string &plain);

// The stream cipher, for its test vector.
void chacha20_xor(const secret_key &key, const std::array<uint8_t, 12> &nonce, uint32_t counter,
                  uint8_t *data, size_t len);

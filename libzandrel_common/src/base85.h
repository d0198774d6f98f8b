#pragma once
// The project's own compact base-85 text form of binary data: 4-byte groups read as
// little-endian 32-bit numbers, written least significant digit first over the characters
// '%' (37) to 'y' (121); a last group of k bytes gives k + 1 characters.

// Characters needed for declen bytes (without the NUL).
int base85enclen(int declen);
// Bytes that enclen characters decode to; -1 for a length no encoding produces.
int base85declen(int enclen);
// Writes the encoding and a NUL into encode_into (base85enclen(declen) + 1 bytes);
// returns the number of characters written.
int base85enc(const unsigned char *decoded, int declen, char *encode_into);
// Decodes a NUL-terminated text into decode_into (base85declen(strlen) bytes); returns
// the number of bytes written, or -1 for bad input, in which case the output is garbage.
int base85dec(const char *encoded, unsigned char *decode_into);

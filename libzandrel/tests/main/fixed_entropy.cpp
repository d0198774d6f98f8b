// The entropy of a program that makes games which must share one dungeon: every game starts
// from the same seed, so that a later game finds a dead hero's bones file under the level's
// own name. A definition in the program comes first in the dynamic lookup, ahead of the C
// library's.

#include <cstddef>

#include <sys/random.h>

extern "C" ssize_t getrandom(void *buf, size_t len, unsigned int)
{
    auto *bytes = static_cast<unsigned char *>(buf);
    for (size_t i = 0; i < len; i++)
        bytes[i] = static_cast<unsigned char>(i * 37 + 2);
    return static_cast<ssize_t>(len);
}

// Seed material from the kernel's cryptographic random source.
#include "plat.h"

#include <cerrno>

#include <sys/random.h>

bool plat_entropy(void *buf, size_t len)
{
    auto *data = static_cast<unsigned char *>(buf);
    while (len > 0) {
        // Blocks only until the kernel's pool is first initialised, early in boot.
        ssize_t got = getrandom(data, len, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += got;
        len -= static_cast<size_t>(got);
    }
    return true;
}

// Prints the seconds its realtime clock reads, for the test of the frozen clock's preload.
#include <cstdio>
#include <ctime>

int main()
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("clock %lld\n", static_cast<long long>(now.tv_sec));
    return 0;
}

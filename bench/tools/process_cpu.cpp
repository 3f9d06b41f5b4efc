// SPDX-License-Identifier: MIT
// Prints the CPU time a running process has used so far, all its threads together, in milliseconds to the
// microsecond; /proc's figures count only in clock ticks of 10 ms, too coarse for an idle minute.
//
// usage: process_cpu PID

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: process_cpu PID\n");
        return 2;
    }
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(std::atoi(argv[1]), &clock) != 0 || clock_gettime(clock, &used) != 0) {
        std::fprintf(stderr, "process_cpu: no CPU clock for process %s\n", argv[1]);
        return 1;
    }
    std::printf("%.3f\n", double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6);
    return 0;
}

// SPDX-License-Identifier: MIT
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// A file in memory that holds one fuzz input at a time, for readers that take a path.
class InputFile {
public:
    InputFile()
        : fd(memfd_create("fuzz-input", MFD_CLOEXEC))
        , path("/proc/self/fd/" + std::to_string(fd))
    {
        if (fd < 0) {
            std::perror("memfd_create");
            std::abort();
        }
    }

    // The path of the file, now holding exactly these bytes.
    const char* hold(const std::uint8_t* data, std::size_t size)
    {
        if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) {
            std::perror("fuzz input");
            std::abort();
        }
        return path.c_str();
    }

private:
    int fd;
    std::string path;
};

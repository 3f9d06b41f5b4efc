// SPDX-License-Identifier: MIT
// The picture files' reading on POSIX calls.
#include "platform/Backend.h"

#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

std::string errorText(int error) { return qt_error_string(error).toStdString(); }

} // namespace

// Opening the file comes first: only a file that cannot be opened is looked at for the reason. The open does not
// wait, so that a FIFO or a device in the file's place cannot hold the program.
std::string backend::openRegularFile(const std::string& path, OpenFile& file)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? FileNotFound : errorText(errno);
    struct stat info { };
    std::string problem;
    if (::fstat(fd, &info) != 0)
        problem = errorText(errno);
    else if (S_ISDIR(info.st_mode))
        problem = FolderInPlace;
    else if (!S_ISREG(info.st_mode))
        problem = DeviceInPlace;
    if (!problem.empty()) {
        ::close(fd);
        return problem;
    }
    file = {fd, info.st_size};
    return {};
}

std::string backend::readFromFile(const OpenFile& file, unsigned char* into, std::size_t count, std::size_t& read)
{
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(file.handle), into, count);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errorText(errno);
        read = static_cast<std::size_t>(got);
        return {};
    }
}

void backend::closeFile(const OpenFile& file) { ::close(static_cast<int>(file.handle)); }

} // namespace platform

// SPDX-License-Identifier: MIT
#include "platform/qt/app/ProgramFolder.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

namespace platform::qt {

namespace {

std::string parentOf(const std::string& path) { return path.substr(0, std::max<std::size_t>(path.rfind('/'), 1)); }

// The running program file's path, every link resolved.
std::optional<std::string> programFile()
{
    static const int exeLink = open("/proc/self/exe", O_PATH | O_NOFOLLOW | O_CLOEXEC);
    char path[4096];
    const ssize_t length = exeLink < 0 ? -1 : readlinkat(exeLink, "", path, sizeof path);
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof path))
        return {};
    return std::string(path, static_cast<std::size_t>(length));
}

// The kernel's answer, kept while inotify watches of the program file and of every folder on its path have seen
// nothing: a move, a deletion, a change of the file's links, a full queue or an error sends the next call to the
// kernel again. A rename has queued its event by the time it returns, so no later call gets the old answer; a
// rename between reading the path and watching it shows in a second reading. Every picture and sound is found
// through this folder: asking the kernel at each call, bench.sh's press_release and load_sequence miss their goals.
class KeptProgramFolder {
public:
    std::optional<std::string> get()
    {
        if (kept && !changed())
            return kept;
        const std::optional<std::string> file = programFile();
        kept.reset();
        if (!file)
            return {};
        std::string folder = parentOf(*file);
        if (watch(*file) && programFile() == file)
            kept = folder;
        return folder;
    }

private:
    bool watch(const std::string& file)
    {
        if (watches >= 0)
            close(watches);
        watches = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        return watches >= 0 && watchPath(file);
    }

    bool watchPath(const std::string& file) const
    {
        constexpr std::uint32_t moved = IN_MOVE_SELF | IN_DELETE_SELF;
        if (inotify_add_watch(watches, file.c_str(), moved | IN_ATTRIB) < 0)
            return false;
        std::string folder = file;
        do {
            folder = parentOf(folder);
            if (inotify_add_watch(watches, folder.c_str(), moved | IN_ONLYDIR) < 0)
                return false;
        } while (folder != "/");
        return true;
    }

    // Something was queued on the watches since the answer was kept, or they cannot tell. The events themselves go
    // with the watches when the next answer is kept.
    bool changed() const
    {
        int queued = 0;
        return ioctl(watches, FIONREAD, &queued) != 0 || queued > 0;
    }

    std::optional<std::string> kept;
    int watches = -1;
};

} // namespace

std::optional<std::string> programFolder()
{
    static KeptProgramFolder folder;
    return folder.get();
}

} // namespace platform::qt

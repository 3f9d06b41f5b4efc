// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Fatal.h"

#include <QString>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>

// How a child process ended.
struct ChildEnd {
    bool hung = false; // still running when the time ran out, and killed then
    int signal = 0;    // the signal that ended it, if one did
    int status = -1;   // its exit status otherwise
    QString errors;    // what it wrote on standard error

    bool exitedWith(int expected) const { return !hung && signal == 0 && status == expected; }
    QString describe() const
    {
        if (hung)
            return QStringLiteral("hung");
        if (signal != 0)
            return QStringLiteral("killed by signal %1").arg(signal);
        return QStringLiteral("status %1, standard error: %2").arg(status).arg(errors);
    }
};

// Runs `body` in a forked copy of the test, which ends as the program does: a fatal error there prints its
// message and exits with status 1 at once, with nothing unwinding through Qt's event dispatch. A body that
// returns ends the copy with status 0; one still running after `seconds` is killed.
inline ChildEnd runInChild(const std::function<void()>& body, int seconds = 20)
{
    ChildEnd end;
    int errors[2];
    if (::pipe(errors) != 0)
        return end;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errors[1], STDERR_FILENO);
        ::close(errors[0]);
        ::close(errors[1]);
        platform::setFatalHandlerForTesting({});
        body();
        std::_Exit(EXIT_SUCCESS);
    }
    ::close(errors[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    QByteArray text;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{errors[0], POLLIN, 0};
        const int ready = left.count() <= 0 ? 0 : ::poll(&readable, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            end.hung = true;
            ::kill(child, SIGKILL);
            break;
        }
        char chunk[4096];
        const ssize_t count = ::read(errors[0], chunk, sizeof chunk);
        if (count <= 0)
            break;
        text.append(chunk, count);
    }
    ::close(errors[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!end.hung && WIFSIGNALED(status))
        end.signal = WTERMSIG(status);
    if (WIFEXITED(status))
        end.status = WEXITSTATUS(status);
    end.errors = QString::fromLocal8Bit(text);
    return end;
}

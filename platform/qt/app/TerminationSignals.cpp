// SPDX-License-Identifier: MIT
#include "platform/Backend.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

namespace {

// The handler only writes to this pipe, which is all a signal handler may safely do; the event loop reads it.
int signalPipe[2] = {-1, -1};

void noteSignal(int number)
{
    // The signal may land between a failed call and the check of its errno, which the write here
    // could overwrite.
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void backend::onTerminationSignal(std::function<void()> arrived)
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("zorplet2: no clean end on signals");
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [arrived = std::move(arrived)] {
        char bytes[64];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) { }
        arrived();
    });

    struct sigaction action { };
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}

} // namespace platform

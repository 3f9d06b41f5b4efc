// SPDX-License-Identifier: MIT
// The leak reports that LeakSanitizer leaves out in the sanitizer build, built into every program of that build,
// so that they hold for a program run as another user, who may not read a file of them in the source tree.

// Qt's D-Bus thread drops the last hold on its thread data in its own exit, which may come after the check at the
// end of the program has begun: the data is freed then, not lost. A full stack (fast_unwind_on_malloc=0) is
// needed to name it, since Qt is built without frame pointers.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QDaemonThread::QDaemonThread\n";
}

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// A periodic timer whose ticks arrive as events of the event loop; interval 0 stops it. Setting the interval it
// already has leaves the timer running as it is. No tick reaches onTimer once the program is ending.
class Timer {
public:
    explicit Timer(const std::string& name);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return milliseconds; }
    void setInterval(int milliseconds);

    std::function<void()> onTimer;

private:
    std::string name;
    int milliseconds = 0;
    // The backend's timer while one runs, else 0.
    std::uintptr_t native = 0;
};

} // namespace platform

// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// A periodic timer whose ticks arrive as events of the event loop; interval 0 stops it.
class Timer {
public:
    explicit Timer(const std::string& name);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return milliseconds; }
    void setInterval(int milliseconds);

    std::function<void()> onTimer;

    struct Native;

private:
    std::string name;
    int milliseconds = 0;
    std::unique_ptr<Native> native;
};

} // namespace platform

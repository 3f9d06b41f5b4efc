// SPDX-License-Identifier: MIT
#include "platform/Picture.h"

#include "platform/Backend.h"
#include "platform/Fatal.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace platform {

namespace {

// Icon handles stay valid while some control or window still holds the picture.
std::map<Handle, std::weak_ptr<const Picture::Data>>& handleTable()
{
    static std::map<Handle, std::weak_ptr<const Picture::Data>> table;
    return table;
}

} // namespace

Picture Picture::fromHandle(Handle handle)
{
    const auto found = handleTable().find(handle);
    return found == handleTable().end() ? Picture() : Picture(found->second.lock());
}

Handle backend::newPictureHandle(const std::shared_ptr<const Picture::Data>& data)
{
    const Handle handle = newHandle();
    auto& table = handleTable();
    std::erase_if(table, [](const auto& entry) { return entry.second.expired(); });
    table[handle] = data;
    return handle;
}

void backend::pictureNotLoaded(const std::string& path, const std::string& reason)
{
    Fatal("Cannot load the picture \"" + path + "\": " + reason + ".");
}

std::size_t backend::largeIconIndex(const std::vector<Size>& sizes)
{
    constexpr int largeIcon = 32;
    auto distance = [](Size size) { return std::abs(size.width - largeIcon) + std::abs(size.height - largeIcon); };
    const auto nearest =
        std::min_element(sizes.begin(), sizes.end(), [&](Size a, Size b) { return distance(a) < distance(b); });
    return static_cast<std::size_t>(nearest - sizes.begin());
}

} // namespace platform

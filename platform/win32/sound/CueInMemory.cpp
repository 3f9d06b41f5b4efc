// SPDX-License-Identifier: MIT
#include "platform/win32/sound/CueInMemory.h"

#include "platform/Backend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform::win32 {

namespace {

// The file's bytes, through the layer's reader of regular files: nothing for a file that is not one, or is larger
// than any cue.
std::optional<std::vector<unsigned char>> readWhole(const std::string& path)
{
    backend::OpenFile file;
    if (!backend::openRegularFile(path, file).empty())
        return std::nullopt;
    std::optional<std::vector<unsigned char>> bytes;
    // A size outside the limit leaves bytes empty, so the loop below is skipped and the file is
    // still closed.
    if (file.size >= 0 && static_cast<unsigned long long>(file.size) <= mostCueBytes)
        bytes.emplace(static_cast<std::size_t>(file.size));
    std::size_t done = 0;
    // One read may bring less than was asked, so reading goes on from done. A failed read discards
    // everything. A read of nothing means the file ended before its stated size: the buffer
    // shrinks to what came, which also ends the loop.
    while (bytes && done < bytes->size()) {
        std::size_t got = 0;
        if (!backend::readFromFile(file, bytes->data() + done, bytes->size() - done, got).empty())
            bytes.reset();
        else if (got == 0)
            bytes->resize(done);
        done += got;
    }
    backend::closeFile(file);
    return bytes;
}

std::uint32_t readLittle32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8
        | static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void writeLittle32(unsigned char* into, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        into[i] = static_cast<unsigned char>(value >> (8 * i));
}

// A chunk of the tag and body, padded to an even length as RIFF chunks are.
void appendChunk(std::vector<unsigned char>& to, const char* tag, const unsigned char* body, std::uint32_t length)
{
    to.insert(to.end(), tag, tag + 4);
    to.resize(to.size() + 4);
    writeLittle32(to.data() + to.size() - 4, length);
    to.insert(to.end(), body, body + length);
    // The padding byte is not counted in the length written above.
    if (length & 1)
        to.push_back(0);
}

} // namespace

std::optional<std::vector<unsigned char>> readCueInMemory(const std::string& path)
{
    const std::optional<std::vector<unsigned char>> file = readWhole(path);
    if (!file || file->size() < 12 || std::memcmp(file->data(), "RIFF", 4) != 0
        || std::memcmp(file->data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    const unsigned char* const end = file->data() + file->size();
    const unsigned char* format = nullptr;
    std::uint32_t formatLength = 0;
    // A chunk needs its 8 bytes of tag and length in the file before either is read.
    for (const unsigned char* chunk = file->data() + 12; end - chunk >= 8;) {
        const std::uint32_t length = readLittle32(chunk + 4);
        const unsigned char* const body = chunk + 8;
        const auto stored = static_cast<std::size_t>(end - body);
        if (std::memcmp(chunk, "data", 4) == 0) {
            // A data chunk that claims 1000 bytes with 600 left in the file gets the length 600.
            const auto dataLength = static_cast<std::uint32_t>(std::min<std::size_t>(length, stored));
            if (!format || dataLength == 0)
                return std::nullopt;
            std::vector<unsigned char> cue{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
            appendChunk(cue, "fmt ", format, formatLength);
            appendChunk(cue, "data", body, dataLength);
            // The RIFF length leaves out its own tag and length field. A 16-byte format and 5
            // bytes of data make 12 + 24 + 14 = 50 bytes, so 42 is written.
            writeLittle32(cue.data() + 4, static_cast<std::uint32_t>(cue.size() - 8));
            return cue;
        }
        // Only a data chunk may be cut short. This also keeps the format body, copied later,
        // inside the file's bytes.
        if (length > stored)
            return std::nullopt;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16) {
            // This points into file, which outlives the copy; a later format chunk before the data
            // replaces it.
            format = body;
            formatLength = length;
        }
        // An odd last chunk may lack its padding byte, so the step stops at the end of the file.
        chunk = body + std::min<std::size_t>(std::size_t{length} + (length & 1), stored);
    }
    return std::nullopt;
}

} // namespace platform::win32

// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QSize>

// The fields of a GIF file that tell its version, size, colour tables, images, interlace and transparency,
// read from its bytes without a decoder.
struct GifFacts {
    QByteArray version;
    int width = 0;
    int height = 0;
    int globalColors = 0;
    int images = 0;
    bool localColors = false; // some image has a colour table of its own
    bool interlaced = false;  // the last image is interlaced
    bool transparency = false;
    QSize imageSize;      // of the last image
    bool trailer = false; // every block was known and the trailer ends the file
};

namespace gif_facts_detail {

inline int word(const QByteArray& bytes, qsizetype at) { return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8; }

// The offset just after the data sub-blocks that start at `at`.
inline qsizetype skipSubBlocks(const QByteArray& bytes, qsizetype at)
{
    while (at < bytes.size() && bytes[at] != 0)
        at += 1 + quint8(bytes[at]);
    return at + 1;
}

} // namespace gif_facts_detail

inline GifFacts readGif(const QByteArray& bytes)
{
    using gif_facts_detail::skipSubBlocks;
    using gif_facts_detail::word;
    GifFacts facts;
    if (bytes.size() < 13)
        return facts;
    facts.version = bytes.left(6);
    facts.width = word(bytes, 6);
    facts.height = word(bytes, 8);
    const int screen = quint8(bytes[10]);
    if (screen & 0x80)
        facts.globalColors = 1 << ((screen & 7) + 1);
    qsizetype at = 13 + 3 * facts.globalColors;
    while (at < bytes.size()) {
        const quint8 introducer = quint8(bytes[at]);
        if (introducer == 0x3B) {
            facts.trailer = at == bytes.size() - 1;
            break;
        }
        if (introducer == 0x21) {
            if (quint8(bytes[at + 1]) == 0xF9 && (quint8(bytes[at + 3]) & 1))
                facts.transparency = true;
            at = skipSubBlocks(bytes, at + 2);
        } else if (introducer == 0x2C) {
            ++facts.images;
            facts.imageSize = QSize(word(bytes, at + 5), word(bytes, at + 7));
            const int image = quint8(bytes[at + 9]);
            facts.interlaced = image & 0x40;
            at += 10;
            if (image & 0x80) {
                facts.localColors = true;
                at += 3 * (1 << ((image & 7) + 1));
            }
            at = skipSubBlocks(bytes, at + 1);
        } else {
            break;
        }
    }
    return facts;
}

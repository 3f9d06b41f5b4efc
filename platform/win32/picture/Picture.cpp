// SPDX-License-Identifier: MIT
#include "platform/Picture.h"

#include "platform/Backend.h"
#include "platform/PictureLimits.h"
#include "platform/win32/Wide.h"
#include "platform/win32/picture/PictureData.h"

#include <wincodec.h>

#include <cstring>

namespace platform {

namespace {

// A COM pointer released at the end of its scope.
template <typename Interface>
struct Com {
    Interface* p = nullptr;
    Com() = default;
    // A copy would release the same reference twice.
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    ~Com()
    {
        if (p)
            p->Release();
    }
    // For calls that hand back an interface through a pointer. The old pointer is overwritten
    // without a Release, so use it once per object.
    Interface** out() { return &p; }
    Interface* operator->() const { return p; }
};

// WIC, and the COM apartment it lives in, only for the icon files our decoder leaves to it: both cost the
// start-up tens of milliseconds.
IWICImagingFactory* imagingFactory()
{
    // Made once, at the first call. A failure is kept as null and not tried again, so callers test
    // for null before using it.
    static IWICImagingFactory* factory = [] {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        IWICImagingFactory* made = nullptr;
        CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&made));
        return made;
    }();
    return factory;
}

// One frame as 32-bit BGRA, not premultiplied, which is our Image's 0xAARRGGBB.
std::string frameImage(IWICBitmapFrameDecode* frame, Image& image)
{
    Com<IWICFormatConverter> converter;
    if (FAILED(imagingFactory()->CreateFormatConverter(converter.out()))
        || FAILED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom)))
        return backend::NotDecoded;
    UINT width = 0;
    UINT height = 0;
    converter->GetSize(&width, &height);
    // Checked while the sizes are still unsigned, before they are narrowed to int and memory is
    // taken for the pixels.
    if (width == 0 || height == 0 || imageTooLarge(width, height))
        return ImageTooLarge;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.assign(static_cast<std::size_t>(width) * height, 0);
    // A null rectangle copies the whole frame. Rows are packed at 4 bytes a pixel, so the stride
    // is width * 4 with no padding.
    if (FAILED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(image.pixels.size() * 4),
                                     reinterpret_cast<BYTE*>(image.pixels.data()))))
        return backend::NotDecoded;
    return {};
}

// A 32-bit bitmap of the image, top row first, premultiplied as AlphaBlend takes it; `pixels` are its own.
HBITMAP premultipliedBitmap(const Image& image, const std::uint32_t*& pixels)
{
    // On failure `pixels` is left as it was; on success it points into the bitmap's own memory and
    // is valid only until the bitmap is deleted.
    const BITMAPINFO info = win32::topDownBitmapInfo(image.width, image.height);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return nullptr;
    auto* out = static_cast<std::uint32_t*>(bits);
    for (std::size_t k = 0; k < image.pixels.size(); ++k) {
        const std::uint32_t pixel = image.pixels[k];
        const std::uint32_t alpha = pixel >> 24;
        // Adding 127 rounds to the nearest value: a channel of 201 at alpha 128 gives 25728, and
        // (25728 + 127) / 255 = 101. Alpha 255 leaves a channel unchanged and alpha 0 makes it 0.
        // The division comes before the shift, which puts the result back in its place.
        auto scaled = [&](int shift) { return (((pixel >> shift) & 0xFF) * alpha + 127) / 255 << shift; };
        out[k] = alpha << 24 | scaled(16) | scaled(8) | scaled(0);
    }
    pixels = out;
    return bitmap;
}

// The image in 32-bit pixels, its colour indices looked up.
Image withPixels(Image image)
{
    if (!image.isIndexed())
        return image;
    image.pixels.resize(image.indices.size());
    for (std::size_t k = 0; k < image.indices.size(); ++k)
        image.pixels[k] = image.palette[image.indices[k]];
    image.indices.clear();
    image.palette.clear();
    return image;
}

// An icon of one image: its colours with their alpha, and a mask that is set where the image is transparent.
HICON iconOfImage(const Image& image)
{
    // The V5 header can name an alpha mask, which the plain header of topDownBitmapInfo has no
    // field for.
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = image.width;
    // A negative height puts the top row first, the order in which the image holds its pixels.
    header.bV5Height = -image.height;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP colour =
        CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!colour)
        return nullptr;
    // Reads `pixels` alone, so an indexed image must have gone through withPixels first. The
    // colours go in as they are, not multiplied by alpha as in premultipliedBitmap; 32-bit rows
    // need no padding, so one copy serves for all of them.
    std::memcpy(bits, image.pixels.data(), image.pixels.size() * 4);
    // CreateBitmap takes rows of whole 16-bit words: 16 pixels need 2 bytes, 17 need 4.
    const int rowBytes = ((image.width + 15) / 16) * 2;
    std::vector<unsigned char> maskBits(static_cast<std::size_t>(rowBytes) * image.height, 0);
    // The leftmost pixel is the top bit of its byte: x = 10 sets 0x20 in byte 1 of its row.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.alpha(x, y) == 0)
                maskBits[static_cast<std::size_t>(y) * rowBytes + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    HBITMAP mask = CreateBitmap(image.width, image.height, 1, 1, maskBits.data());
    ICONINFO parts{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&parts);
    // CreateIconIndirect copies both bitmaps, so they are deleted here whether or not it made an
    // icon.
    DeleteObject(colour);
    DeleteObject(mask);
    return icon;
}

} // namespace

// WIC, for the icon files that our decoder leaves to the system.
std::string backend::decodeSystemIcon(const unsigned char* bytes, std::size_t size, std::vector<Image>& images)
{
    Com<IWICStream> stream;
    Com<IWICBitmapDecoder> decoder;
    // The stream reads the caller's bytes in place, so they must stay valid until the frames are
    // decoded, which is done before this returns. The cast only satisfies the parameter's type.
    if (!imagingFactory() || FAILED(imagingFactory()->CreateStream(stream.out()))
        || FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes), static_cast<DWORD>(size)))
        || FAILED(
            imagingFactory()->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnLoad, decoder.out())))
        return backend::NotDecoded;
    UINT frames = 0;
    decoder->GetFrameCount(&frames);
    // Frames are appended as they are decoded: after an error `images` still holds those that came
    // before it.
    for (UINT k = 0; k < frames; ++k) {
        Com<IWICBitmapFrameDecode> frame;
        Image image;
        if (FAILED(decoder->GetFrame(k, frame.out())))
            return backend::NotDecoded;
        if (std::string problem = frameImage(frame.p, image); !problem.empty())
            return problem;
        images.push_back(std::move(image));
    }
    return {};
}

std::shared_ptr<const Picture::Data> backend::nativePicture(PictureFile file, Handle handle, const std::string& path,
                                                            std::string& problem)
{
    auto data = std::make_shared<Picture::Data>();
    // Every image is converted, not just the one shown, since iconOf may pick any of them.
    for (Image& image : file.images)
        image = withPixels(std::move(image));
    data->width = file.picture().width;
    data->height = file.picture().height;
    data->bitmap = premultipliedBitmap(file.picture(), data->pixels);
    if (!data->bitmap) {
        // Read straight after the failure, before another Windows call can replace the error code.
        problem = win32::errorText(GetLastError());
        return nullptr;
    }
    // Moved only now, because the size and the bitmap above are taken from `file`.
    data->images = std::move(file.images);
    data->handle = handle;
    data->path = path;
    return data;
}

// The bitmap's pixels are written by the program alone, never by GDI, so they are read without a GdiFlush.
backend::PicturePixels backend::picturePixels(const Picture& picture)
{
    if (picture.isNull())
        return {};
    const Picture::Data& data = *picture.native();
    // The stride counts pixels, not bytes. The colours are premultiplied, and the pointer is
    // borrowed from the picture's data, so it must not outlive it.
    return {.pixels = data.pixels, .width = data.width, .height = data.height, .stride = data.width};
}

Picture::Data::~Data()
{
    // The memory that `pixels` points to belongs to the bitmap and goes with it.
    if (bitmap)
        DeleteObject(bitmap);
    // These are the icons iconOf has handed out: its callers must not destroy them, nor use them
    // once the data is gone.
    for (const auto& [size, icon] : icons)
        DestroyIcon(icon);
}

namespace win32 {

BITMAPINFO topDownBitmapInfo(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

HICON iconOf(const Picture& picture, int size)
{
    if (picture.isNull())
        return nullptr;
    const Picture::Data& data = *picture.native();
    // Keyed by the size asked for, not the image's own, so two sizes served by one image get an
    // icon each.
    if (const auto found = data.icons.find(size); found != data.icons.end())
        return found->second;
    // The smallest image at least that size, else the largest.
    const Image* best = &data.images.front();
    // With widths 16, 32 and 48, size 20 moves from 16 to 32 and stays there, as 48 fits but is
    // wider; size 64 fits none and climbs to 48. Only widths are compared, and the icon keeps its
    // image's size.
    for (const Image& image : data.images) {
        const bool bestFits = best->width >= size;
        const bool fits = image.width >= size;
        if ((fits && (!bestFits || image.width < best->width)) || (!fits && !bestFits && image.width > best->width))
            best = &image;
    }
    HICON icon = iconOfImage(*best);
    // A failure is not stored, so the next call tries again.
    if (icon)
        data.icons[size] = icon;
    return icon;
}

} // namespace win32

// A picture without data answers these three with an empty size, 0 and an empty path, so they need
// no isNull() test first.
Size Picture::size() const { return data ? Size{data->width, data->height} : Size{}; }
Handle Picture::handle() const { return data ? data->handle : 0; }
std::string Picture::path() const { return data ? data->path : std::string(); }

} // namespace platform

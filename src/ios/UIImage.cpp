/*
 * Loads PNG pictures from the bundle folder or from bytes into cairo image surfaces, each owned by
 * one UIImage that destroys it with itself. Named pictures are cached under a mutex. drawInRect
 * stretches the surface into any rectangle.
 */
#include "ios/UIImage.h"

#include "ios/AppFolders.h"

#include <cstring>
#include <map>
#include <mutex>

namespace ios {

namespace {

std::mutex cacheMutex;
std::map<std::string, UIImagePtr, std::less<>> cache;

UIImagePtr fromSurface(cairo_surface_t* surface)
{
    // A surface in an error state is destroyed here and turns into null.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return std::make_shared<UIImage>(surface);
}

// A bundle name stays inside the bundle: relative, no "..".
bool isBundleName(const std::string& name)
{
    // Example: "/etc/x" and "a/../../x" are refused, "icons/a" is accepted.
    if (name.empty() || name.front() == '/')
        return false;
    std::filesystem::path path(name);
    for (const auto& part : path) {
        if (part == "..")
            return false;
    }
    return true;
}

}

UIImagePtr UIImage::imageNamed(const std::string& name)
{
    if (!isBundleName(name))
        return nullptr;
    std::lock_guard lock(cacheMutex);
    // The key is the name as passed, so "a" and "a.png" load and cache separately; failed loads
    // are not cached and are tried again.
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    std::filesystem::path path = AppFolders::bundle() / name;
    if (!path.has_extension())
        path += ".png";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return nullptr;
    UIImagePtr image = fromSurface(cairo_image_surface_create_from_png(path.c_str()));
    if (image)
        cache.emplace(name, image);
    return image;
}

UIImagePtr UIImage::imageWithData(std::span<const uint8_t> png)
{
    struct Reader {
        std::span<const uint8_t> bytes;
        size_t at = 0;
    } reader { png };
    auto read = [](void* closure, unsigned char* data, unsigned int length) -> cairo_status_t {
        auto* r = static_cast<Reader*>(closure);
        // at never exceeds the size, so the subtraction can't wrap; a short read fails the decode
        // instead of reading past the bytes.
        if (r->bytes.size() - r->at < length)
            return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r->bytes.data() + r->at, length);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    return fromSurface(cairo_image_surface_create_from_png_stream(read, &reader));
}

void UIImage::clearCache()
{
    std::lock_guard lock(cacheMutex);
    cache.clear();
}

UIImage::UIImage(cairo_surface_t* surface)
    : m_surface(surface)
{
}

UIImage::~UIImage()
{
    cairo_surface_destroy(m_surface);
}

CGSize UIImage::size() const
{
    return { static_cast<double>(cairo_image_surface_get_width(m_surface)),
             static_cast<double>(cairo_image_surface_get_height(m_surface)) };
}

void UIImage::drawInRect(cairo_t* cr, CGRect rect) const
{
    CGSize natural = size();
    if (natural.width <= 0 || natural.height <= 0 || rect.size.width <= 0 || rect.size.height <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, rect.origin.x, rect.origin.y);
    // Example: a 100 by 50 picture into a 200 by 200 rectangle scales 2 across and 4 down, so the
    // aspect is not kept.
    cairo_scale(cr, rect.size.width / natural.width, rect.size.height / natural.height);
    cairo_set_source_surface(cr, m_surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, natural.width, natural.height);
    cairo_fill(cr);
    cairo_restore(cr);
}

}

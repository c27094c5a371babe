#include "ios/promotion/RemoteImageView.h"

#include "ios/AppFolders.h"
#include "ios/LoadGate.h"
#include "ios/MainThread.h"
#include "ios/NSLog.h"
#include "ios/Workers.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

namespace ios {

namespace fs = std::filesystem;

namespace {

struct Loaded {
    UIImagePtr image;
    std::string error;
};

// Returns a hex digit's value in either case, or -1, which filePath treats as a bad escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The path of a "file://" URL with percent escapes decoded, or none.
std::optional<std::string> filePath(const std::string& url)
{
    constexpr std::string_view scheme = "file://";
    if (url.compare(0, scheme.size(), scheme) != 0)
        return std::nullopt;
    std::string path;
    for (size_t i = scheme.size(); i < url.size(); ++i) {
        char c = url[i];
        if (c == '%') {
            // A % needs two hex digits after it, e.g. "%20" becomes a space; a short or bad escape
            // rejects the whole URL.
            int hi = i + 2 < url.size() ? hexValue(url[i + 1]) : -1;
            int lo = i + 2 < url.size() ? hexValue(url[i + 2]) : -1;
            if (hi < 0 || lo < 0)
                return std::nullopt;
            c = static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        // A NUL, whether literal or escaped as %00, rejects the URL.
        if (c == '\0')
            return std::nullopt;
        path += c;
    }
    if (path.empty() || path.front() != '/')
        return std::nullopt;
    return path;
}

bool inside(const fs::path& file, const fs::path& folder)
{
    // Compares whole path components, so /a/promo2/x is not inside /a/promo even though the texts
    // share a prefix.
    auto end = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first;
    return end == folder.end();
}

Loaded load(const std::string& url, const std::vector<fs::path>& folders)
{
    auto path = filePath(url);
    if (!path)
        return { nullptr, "only file:// addresses of pictures load" };
    std::error_code ec;
    // canonical resolves links and ".." before the folder check, so a link inside an allowed
    // folder is judged by where it points.
    fs::path file = fs::canonical(*path, ec);
    if (ec)
        return { nullptr, "there is no such file" };
    bool allowed = std::any_of(folders.begin(), folders.end(), [&](const fs::path& folder) {
        std::error_code fec;
        // Folders are made canonical too, so both sides compare in the same form; a folder that
        // cannot be resolved allows nothing.
        fs::path real = fs::canonical(folder, fec);
        return !fec && inside(file, real);
    });
    if (!allowed)
        return { nullptr, "the file lies outside the promotion pictures and the config folder" };
    if (!fs::is_regular_file(file, ec))
        return { nullptr, "it is not a file" };
    uintmax_t size = fs::file_size(file, ec);
    // A size that cannot be read counts as too large.
    if (ec || size > RemoteImageView::maximumFileSize)
        return { nullptr, "the file is too large for a picture" };
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    UIImagePtr image = UIImage::imageWithData(bytes);
    if (!image)
        return { nullptr, "it is not a PNG picture" };
    return { image, {} };
}

}

RemoteImageView::RemoteImageView(UIImagePtr placeholder)
    : UIImageView(placeholder)
    , m_placeholder(std::move(placeholder))
{
}

std::vector<fs::path> RemoteImageView::allowedFolders()
{
    // The config folder is added only when AppFolders::configHome yields one.
    std::vector<fs::path> folders { AppFolders::assets() / "promotion" };
    if (auto config = AppFolders::configHome())
        folders.push_back(*config);
    return folders;
}

void RemoteImageView::setImageURL(const std::string& url)
{
    // Each call outdates any load still running; the placeholder stays until this URL's picture
    // arrives.
    ++m_generation;
    m_url = url;
    m_loaded = false;
    setImage(m_placeholder);
    int generation = m_generation;
    std::weak_ptr<UIView> weakView = weak_from_this();
    std::vector<fs::path> folders = allowedFolders();
    Workers::run([=] {
        LoadGate::current()->pass("picture " + url);
        Loaded loaded = load(url, folders);
        MainThread::perform([weakView, generation, url, loaded = std::move(loaded)] {
            auto view = std::static_pointer_cast<RemoteImageView>(weakView.lock());
            if (!view || view->m_generation != generation)
                return;
            if (!loaded.image) {
                NSLog("Promotion picture \"%s\" did not load: %s", url.c_str(), loaded.error.c_str());
                return;
            }
            view->setImage(loaded.image);
            // m_loaded is set only once the current URL's picture is shown.
            view->m_loaded = true;
        }, MainThread::Wait::No);
    });
}

}

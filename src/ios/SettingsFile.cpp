/*
 * Reads settings files as JSON and turns their faults into one-line messages. readBytes checks the
 * path with stat before opening it, so only a regular file of at most maximumSize bytes is ever
 * opened. It then checks the opened descriptor again and reads it in 16 KiB chunks. read parses
 * those bytes with a callback that refuses nesting past maximumDepth, and turns parser errors into
 * a fault that names the place. member, element, shown and kind build the pieces a reader puts
 * into its own faults, while report, readCleanly and forgetReports share one map under a mutex so
 * that an unchanged line is logged only once per file.
 */
#include "ios/SettingsFile.h"

#include "runtime/script/Log.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ios {

namespace fs = std::filesystem;
using runtime::Failure;
using runtime::Result;

namespace {

// Guards reports, because report, readCleanly and forgetReports may run on any thread.
std::mutex reportsMutex;
// The line last said for each file whose fault was reported.
std::map<std::string, std::string> reports;

// What a file that is no regular file is, in words.
const char* specialKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a special file";
}

Failure notRegular(const fs::path& file, mode_t mode)
{
    return SettingsFile::fault(file, {}, std::string("is ") + specialKind(mode) + ", not a settings file");
}

Failure tooLarge(const fs::path& file)
{
    // maximumSize is 1 << 20 bytes, so the message reads "(1024 KiB)".
    return SettingsFile::fault(file, {}, "is larger than a settings file may be (" + std::to_string(SettingsFile::maximumSize / 1024)
                                   + " KiB); it cannot be one");
}

// Why a path that stat could not follow names no file.
Failure cannotFollow(const fs::path& file, int error)
{
    struct stat link;
    // stat follows links, so ENOENT for a link that lstat still finds means the link's target is
    // missing. The target is read only to name it; with ec, a failed read_symlink leaves it empty
    // instead of throwing.
    if (error == ENOENT && ::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code ec;
        fs::path target = fs::read_symlink(file, ec);
        return SettingsFile::fault(file, {}, "is a link to " + target.string() + ", which does not exist");
    }
    // ENOTDIR means a part of the path that should be a folder is not one, so the file is not
    // there either.
    if (error == ENOENT || error == ENOTDIR)
        return SettingsFile::fault(file, {}, "does not exist");
    // Any other error, such as EACCES, is given in the system's own words.
    return SettingsFile::fault(file, {}, std::string("cannot be read: ") + std::strerror(error));
}

// The descriptor, closed when it goes.
class Descriptor {
public:
    // Owns fd; a negative value, as a failed open returns, is never closed.
    explicit Descriptor(int fd) : m_fd(fd) { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Copies are deleted so that each descriptor is closed exactly once.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// The bytes of a regular file of at most maximumSize bytes.
Result<std::string> readBytes(const fs::path& file)
{
    // Looking first means a pipe or a device is never opened at all.
    struct stat status;
    // Nothing is opened until the path is known to name a regular file of an acceptable size.
    if (::stat(file.c_str(), &status) != 0)
        return cannotFollow(file, errno);
    if (!S_ISREG(status.st_mode))
        return notRegular(file, status.st_mode);
    // st_size is compared as unsigned; a file of exactly maximumSize bytes passes.
    if (static_cast<uintmax_t>(status.st_size) > SettingsFile::maximumSize)
        return tooLarge(file);

    // Whatever was put in its place since, opening does not wait for it,
    // and what was opened is checked again.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    // ENOENT or ENOTDIR here means the file went between stat and open, and cannotFollow words it
    // as it would for stat.
    if (fd.get() < 0) {
        int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return cannotFollow(file, error);
        return SettingsFile::fault(file, {}, std::string("cannot be read: ") + std::strerror(error));
    }
    // fstat checks what was actually opened. Because O_NONBLOCK was set, a pipe swapped in after
    // the stat did not block the open, and it is refused here unread.
    if (::fstat(fd.get(), &status) != 0)
        return SettingsFile::fault(file, {}, std::string("cannot be read: ") + std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return notRegular(file, status.st_mode);

    // A file may hold more than its size says (one growing, or one of the
    // kernel's): reading stops one byte past the limit.
    std::string bytes;
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            // A read interrupted by a signal is tried again.
            if (errno == EINTR)
                continue;
            return SettingsFile::fault(file, {}, std::string("cannot be read: ") + std::strerror(errno));
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(got));
        // The size is checked after each append, so at most maximumSize plus one 16384-byte chunk
        // is held when a file is refused.
        if (bytes.size() > SettingsFile::maximumSize)
            return tooLarge(file);
    }
    return bytes;
}

// Thrown out of the parser when the value nests too deep.
struct TooDeep { };

// A text fit for one log line: control characters and bytes that are no
// UTF-8 become '?'.
std::string printable(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The length comes from the lead byte: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx gives
        // 3 and 11110xxx gives 4. A continuation byte or 0xF8 and above gives 0. For example, 0xC3
        // >> 5 is 0x6, which starts a two-byte sequence.
        size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xe ? 3 : (byte >> 3) == 0x1e ? 4 : 0;
        // Each following byte must have the form 10xxxxxx, and a sequence cut off by the end of
        // the text fails.
        bool whole = length > 0 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
        // Only one-byte characters are tested as controls, so tab, line feed and DEL become '?'. A
        // bad sequence costs one '?' and skips one byte, so the next byte is tried as a new start.
        if (!whole || (length == 1 && (byte < 0x20 || byte == 0x7f))) {
            out += '?';
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

// The parser's reason, without its exception prefix and cut short.
std::string parseReason(const nlohmann::json::parse_error& error)
{
    std::string reason = error.what();
    constexpr std::string_view marker = "parse error at ";
    if (size_t at = reason.find(marker); at != std::string::npos)
        reason.erase(0, at + marker.size());
    constexpr size_t longest = 200;
    // A reason longer than 200 characters keeps 200 of them plus "...". printable runs after the
    // cut, so a UTF-8 sequence split by the cut shows as '?'.
    if (reason.size() > longest)
        reason = reason.substr(0, longest) + "...";
    return printable(reason);
}

}

Result<nlohmann::json> SettingsFile::read(const fs::path& file)
{
    auto bytes = readBytes(file);
    if (!bytes)
        return bytes.error();
    const std::string& text = bytes.value();
    // A file holding only spaces, tabs, CR and LF gets its own message instead of the parser's.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return fault(file, {}, "is empty; it should hold a JSON value");
    // An object or array that opens at a depth of maximumDepth or more throws TooDeep, which
    // unwinds out of parse to the catch below. Returning true keeps every value.
    auto depthCheck = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start)
            && depth >= maximumDepth)
            throw TooDeep();
        return true;
    };
    try {
        return nlohmann::json::parse(text, depthCheck);
    } catch (const nlohmann::json::parse_error& error) {
        // The reason starts with the place: "line 3, column 7: ...".
        std::string reason = parseReason(error);
        size_t colon = reason.find(": ");
        if (colon == std::string::npos)
            return fault(file, {}, "not valid JSON: " + reason);
        return fault(file, reason.substr(0, colon), "not valid JSON: " + reason.substr(colon + 2));
    } catch (const TooDeep&) {
        // "$" places the fault at the value as a whole.
        return fault(file, "$", "nested more than " + std::to_string(maximumDepth) + " levels deep; settings are never that deep");
    }
}

Result<nlohmann::json> SettingsFile::readObject(const fs::path& file)
{
    auto json = read(file);
    if (json && !json.value().is_object())
        return fault(file, "$", "should be a JSON object of settings, not " + kind(json.value()));
    return json;
}

Failure SettingsFile::fault(const fs::path& file, std::string_view where, std::string_view what)
{
    std::string line = file.string() + ": ";
    if (!where.empty())
        line.append(where).append(": ");
    line.append(what);
    return Failure { std::move(line) };
}

std::string SettingsFile::member(std::string_view path, std::string_view name)
{
    // A name is plain when it is non-empty, does not start with a digit, and holds only ASCII
    // letters, digits and '_'. For example, "unit id", "2x" and "" are all quoted, as $["unit
    // id"].
    bool plain = !name.empty() && !(name[0] >= '0' && name[0] <= '9');
    for (char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            plain = false;
    }
    if (plain)
        return std::string(path) + "." + std::string(name);
    // With error_handler_t::replace, dump writes invalid UTF-8 as the replacement character
    // instead of throwing.
    return std::string(path) + "[" + nlohmann::json(std::string(name)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "]";
}

std::string SettingsFile::element(std::string_view path, size_t index)
{
    return std::string(path) + "[" + std::to_string(index) + "]";
}

std::string SettingsFile::shown(const nlohmann::json& value)
{
    constexpr size_t longest = 60;
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Only a cut text passes through printable. A long string keeps its opening quote and 59
    // characters, then "...".
    if (text.size() > longest)
        text = printable(text.substr(0, longest)) + "...";
    return text;
}

std::string SettingsFile::kind(const nlohmann::json& value)
{
    switch (value.type()) {
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::string:
        return "a text";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        return "a number";
    // Reached for the library's other value types, such as binary and discarded.
    default:
        return "no JSON value";
    }
}

Result<SettingsFile::Located> SettingsFile::readUserOrShipped(const fs::path& relative)
{
    // Wraps readObject so that userOrShipped's fallback serves object files and keeps the path of
    // the file that was used.
    return userOrShipped<Located>(relative, [](const fs::path& file) -> Result<Located> {
        auto json = readObject(file);
        if (!json)
            return json.error();
        return Located { file, std::move(json.value()) };
    });
}

std::string SettingsFile::insteadUse(const fs::path& defaults)
{
    return "using the defaults of " + defaults.string() + " instead";
}

void SettingsFile::report(const fs::path& file, const Failure& fault, std::string_view instead)
{
    std::string line = fault.message();
    if (!instead.empty())
        line.append("; ").append(instead);
    {
        std::lock_guard lock(reportsMutex);
        // The line is added when the file has none yet. An equal line returns without logging,
        // while a different one replaces it and is logged once the lock is released.
        auto [it, added] = reports.try_emplace(file.string(), line);
        if (!added) {
            if (it->second == line)
                return;
            it->second = line;
        }
    }
    runtime::trace(line);
}

void SettingsFile::readCleanly(const fs::path& file)
{
    std::lock_guard lock(reportsMutex);
    // Once the file's line is forgotten, its next fault is logged again, even if it is the same
    // one.
    reports.erase(file.string());
}

void SettingsFile::forgetReports()
{
    std::lock_guard lock(reportsMutex);
    reports.clear();
}

}

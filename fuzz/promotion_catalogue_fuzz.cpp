// libFuzzer target: the promotion catalogue reader on arbitrary bytes. Every
// input must end in either records or one error naming the file; the
// sanitizers catch the rest.

#include "ios/promotion/PromotionCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path file = "/promotion/fuzz.json";
    auto result = ios::PromotionCatalogue::parse(std::string_view(reinterpret_cast<const char*>(data), size), file);
    if (!result.ok()) {
        if (result.message().rfind(file.string() + ": ", 0) != 0 || result.message().find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    for (const auto& record : result.value()) {
        // A relative icon always comes back as a file URL beside the file.
        if (!record.icon.empty() && record.icon.find(':') == std::string::npos && record.icon.front() != '/')
            std::abort();
    }
    return 0;
}

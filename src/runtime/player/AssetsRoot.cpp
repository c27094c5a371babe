/*
 * Finds the running executable through /proc/self/exe and picks the assets folder from it.
 * assetsRoot works this out once and keeps it.
 */
#include "runtime/player/AssetsRoot.h"

namespace runtime {

namespace fs = std::filesystem;

fs::path executablePath()
{
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // An empty path on failure, which assetsRootFor treats as no executable.
    return ec ? fs::path() : self;
}

fs::path assetsRootFor(const fs::path& executable, const fs::path& dataFromBin, const fs::path& sourceAssets)
{
    if (!executable.empty()) {
        std::error_code ec;
        fs::path folder = fs::weakly_canonical(executable, ec).parent_path();
        // When the path cannot be made canonical, the executable's own folder is used unresolved.
        if (ec)
            folder = executable.parent_path();
        // For example, /opt/t/bin/game with ../share/trandle gives /opt/t/share/trandle.
        fs::path installed = (folder / dataFromBin).lexically_normal();
        if (fs::is_directory(installed, ec))
            return installed;
    }
    return sourceAssets;
}

fs::path assetsRoot()
{
    static const fs::path root = assetsRootFor(executablePath(), TRANDLE_DATA_FROM_BIN, TRANDLE_SOURCE_ASSETS);
    return root;
}

}

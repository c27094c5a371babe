#include "runtime/player/AssetsRoot.h"

namespace runtime {

namespace fs = std::filesystem;

fs::path executablePath()
{
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

fs::path assetsRootFor(const fs::path& executable)
{
    std::error_code ec;
    fs::path folder = fs::weakly_canonical(executable, ec).parent_path();
    if (ec)
        folder = executable.parent_path();
    for (fs::path at = folder;; at = at.parent_path()) {
        if (fs::is_directory(at / "assets", ec))
            return at / "assets";
        if (at == at.parent_path() || at.empty())
            break;
    }
    return folder / "assets";
}

fs::path assetsRoot()
{
    static const fs::path root = assetsRootFor(executablePath());
    return root;
}

}

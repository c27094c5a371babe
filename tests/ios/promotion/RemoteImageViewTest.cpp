#include "ios/IosTestSupport.h"

#include "support/MainThreadPump.h"

#include "ios/promotion/RemoteImageView.h"
#include "runtime/player/MainThreadQueue.h"
#include "runtime/script/Log.h"

#include <fstream>

using namespace ios;

namespace {

std::string fileUrl(const std::filesystem::path& path)
{
    // lexically_normal removes ".." parts before the URL is built, so the parent steps in the
    // third test address are already gone.
    return "file://" + path.lexically_normal().string();
}

TEST_F(IosTest, ARemoteImageShowsThePlaceholderUntilTheIconHasLoaded)
{
    launch();
    auto placeholder = UIImage::imageNamed("um_placeholder.png");
    ASSERT_TRUE(placeholder);
    auto view = std::make_shared<RemoteImageView>(placeholder);
    auto icon = std::filesystem::path(TRANDLE_SOURCE_DIR) / "assets/promotion/icons/sorrel-skies.png";
    view->setImageURL(fileUrl(icon));
    EXPECT_EQ(view->image(), placeholder);
    ASSERT_TRUE(pumpUntil([&] { return view->isLoaded(); }));
    ASSERT_TRUE(view->image());
    EXPECT_NE(view->image(), placeholder);
    // The shipped sorrel-skies icon is 48 points wide.
    EXPECT_EQ(view->image()->size().width, 48);
    // A new address shows the placeholder again at once.
    view->setImageURL(fileUrl(icon));
    EXPECT_EQ(view->image(), placeholder);
}

TEST_F(IosTest, AnImageFromElsewhereKeepsThePlaceholderWithOneLogLine)
{
    launch();
    auto placeholder = UIImage::imageNamed("um_placeholder.png");
    auto icon = std::filesystem::path(TRANDLE_SOURCE_DIR) / "assets/promotion/icons/sorrel-skies.png";
    // A link in the config folder to a picture outside the allowed folders.
    std::filesystem::create_directories(configFolder());
    auto outside = m_home / "outside.png";
    std::filesystem::copy_file(icon, outside);
    // The link itself lies inside the config folder, but it points to a file outside it, so it
    // must still be refused.
    std::filesystem::create_symlink(outside, configFolder() / "link.png");
    std::ofstream(configFolder() / "not-a-picture.png") << "text";

    const std::string urls[] = {
        fileUrl(outside),
        fileUrl(configFolder() / "link.png"),
        fileUrl(std::filesystem::path(TRANDLE_SOURCE_DIR) / "assets/promotion/icons/../../bundle/um_placeholder.png"),
        fileUrl(configFolder() / "not-a-picture.png"),
        fileUrl(configFolder() / "missing.png"),
        "https://games.example.org/icon.png",
        "icons/sorrel-skies.png",
    };
    for (const auto& url : urls) {
        runtime::LogCapture log;
        auto view = std::make_shared<RemoteImageView>(placeholder);
        view->setImageURL(url);
        // Waits until the refusal has been logged, then checks that it is the only line and that
        // the placeholder stays.
        ASSERT_TRUE(pumpUntil([&] { return !log.lines().empty(); })) << url;
        EXPECT_EQ(log.lines().size(), 1u) << url;
        EXPECT_EQ(view->image(), placeholder) << url;
        EXPECT_FALSE(view->isLoaded());
    }
    // A picture the player put in the config folder loads.
    std::filesystem::copy_file(icon, configFolder() / "own.png");
    auto view = std::make_shared<RemoteImageView>(placeholder);
    view->setImageURL(fileUrl(configFolder() / "own.png"));
    EXPECT_TRUE(pumpUntil([&] { return view->isLoaded(); }));
}

}

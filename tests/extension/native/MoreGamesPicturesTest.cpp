/*
 * Draws the more-games pop-up and full list into pixel pictures and checks colours at chosen
 * points. It checks the dark grey cover while loading or failed, the white rows once loaded, and
 * the full list hiding the stage. Picture paints a dark stage colour first, so any point left
 * uncovered reads as that colour. The pop-up test runs twice: once with a gate holding the page
 * load, then again after a restart with the network off.
 */
#include "extension/native/MoreGamesTestSupport.h"
#include "support/PixelPicture.h"

#include <cstdlib>

using namespace ios;

namespace {

// Draws the views over a dark stage at two pixels a point; with
// TRANDLE_PICTURE_DIR set, also writes the picture there.
class Picture : public PixelPicture {
public:
    explicit Picture(const std::string& name) : PixelPicture(draw(name)) { }

    // 0xRRGGBB at a point.
    uint32_t rgb(double x, double y) const { return at(static_cast<int>(x * 2), static_cast<int>(y * 2)); }

private:
    static cairo_surface_t* draw(const std::string& name)
    {
        // The surface is twice the landscape size in each direction.
        CGSize size = UIScreen::mainScreen().landscapeSize();
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.width * 2),
                                                              static_cast<int>(size.height * 2));
        cairo_t* cr = cairo_create(surface);
        // The stage colour; 0.18, 0.22 and 0.16 of 255 round to 0x2E3829.
        cairo_set_source_rgb(cr, 0.18, 0.22, 0.16);
        cairo_paint(cr);
        // Scaling after the paint lets the views draw in points.
        cairo_scale(cr, 2, 2);
        UIApplication::sharedApplication()->drawViews(cr);
        cairo_destroy(cr);
        // Flushing before the surface is read or written out.
        cairo_surface_flush(surface);
        if (const char* folder = std::getenv("TRANDLE_PICTURE_DIR"))
            cairo_surface_write_to_png(surface, (std::filesystem::path(folder) / (name + ".png")).c_str());
        return surface;
    }
};

TEST_F(MoreGamesTest, PicturesOfThePopUpLoadingListingAndFailed)
{
    saveOnlineParameters(R"({"popup_promotion": "on"})");
    // Holding the page load keeps the pop-up in its loading state for the first picture.
    auto gate = std::make_shared<CountingLoadGate>("promotion page");
    LoadGate::setCurrent(gate);
    start();
    auto shown = popup();
    ASSERT_TRUE(shown);
    CGRect alert;
    {
        Picture loading("more-games-popup-loading");
        // The alert's frame is kept so the failed picture in the second run is sampled at the same
        // points.
        alert = shown->layoutFrame();
        // The dark grey cover over the list.
        EXPECT_EQ(loading.rgb(alert.origin.x + 15 + 10, alert.origin.y + 40 + 130), 0x555555u);
    }
    gate->allow(1);
    ASSERT_TRUE(pumpUntil([&] { return shown->promoterDatas().size() == 15; }));
    // Waits until each visible list cell has its image loaded; cells of any other type are not
    // waited on.
    ASSERT_TRUE(pumpUntil([&] {
        auto cells = shown->tableView()->visibleCells();
        return std::all_of(cells.begin(), cells.end(), [](auto& c) {
            auto cell = std::dynamic_pointer_cast<native::UMTableViewCell>(c);
            return !cell || cell->mImageView()->isLoaded();
        });
    }));
    {
        Picture listing("more-games-popup-listing");
        // A white row of the grouped list where the cover was.
        EXPECT_EQ(listing.rgb(alert.origin.x + 15 + 200, alert.origin.y + 40 + 12), 0xFFFFFFu);
    }
    // Ends the first run before the settings change.
    UIApplication::terminate();
    context.reset();

    std::filesystem::create_directories(configFolder());
    std::ofstream(configFolder() / "platform.json") << R"({"network": "off"})";
    // The gate is cleared so the second run is not held.
    LoadGate::setCurrent(nullptr);
    // The first run's update kept the shipped "off"; put "on" back.
    saveOnlineParameters(R"({"popup_promotion": "on"})");
    start();
    shown = popup();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(pumpUntil([&] { return shown->noNetworkImageView() != nullptr; }));
    Picture failed("more-games-popup-failed");
    EXPECT_EQ(failed.rgb(alert.origin.x + 15 + 10, alert.origin.y + 40 + 130), 0x555555u);
}

TEST_F(MoreGamesTest, PictureOfTheFullList)
{
    start();
    ASSERT_TRUE(context->call("ShowFeaturedGame").toBoolean());
    auto list = fullList();
    ASSERT_TRUE(pumpUntil([&] { return list->promoterDatas().size() == 15; }));
    ASSERT_TRUE(pumpUntil([&] {
        auto cells = list->tableView()->visibleCells();
        return std::all_of(cells.begin(), cells.end(), [](auto& c) {
            auto cell = std::dynamic_pointer_cast<native::UMTableViewCell>(c);
            return !cell || cell->mImageView()->isLoaded();
        });
    }));
    Picture picture("more-games-full-list");
    // No stage shows: the list covers the screen, the bar across its top.
    EXPECT_NE(picture.rgb(240, 10), 0x2E3829u);
    EXPECT_EQ(picture.rgb(200, 32 + 30), 0xFFFFFFu);
}

}

#pragma once

#include "ios/UIImageView.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ios {

// The promotion client's image view for a picture named by URL: it shows
// its placeholder until the picture has loaded, on a worker behind the
// load gate. Only "file://" URLs of PNG files inside the promotion assets
// or the config folder load (symbolic links resolved first); anything else
// fails with one log line, and the placeholder stays.
class RemoteImageView : public UIImageView {
public:
    // The largest picture file read.
    static constexpr uintmax_t maximumFileSize = 4 << 20;

    // initWithPlaceholderImage:
    explicit RemoteImageView(UIImagePtr placeholder);

    const UIImagePtr& placeholderImage() const { return m_placeholder; }
    // setImageURL: shows the placeholder and loads the picture. A later URL
    // outdates the load of an earlier one.
    void setImageURL(const std::string& url);
    const std::string& imageURL() const { return m_url; }
    // Whether the picture of the current URL has been shown.
    bool isLoaded() const { return m_loaded; }

    // The folders pictures may come from now.
    static std::vector<std::filesystem::path> allowedFolders();

private:
    UIImagePtr m_placeholder;
    std::string m_url;
    bool m_loaded = false;
    int m_generation = 0;
};

}

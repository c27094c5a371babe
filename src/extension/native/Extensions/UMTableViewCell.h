#pragma once

#include "ios/UITableViewCell.h"
#include "ios/promotion/RemoteImageView.h"

#include <memory>
#include <optional>
#include <string>

namespace native {

// A row of the more-games lists: the game's icon at the left, its title
// and its line beside it.
class UMTableViewCell : public ios::UITableViewCell {
public:
    static constexpr double iconSize = 48;

    // initWithStyle:reuseIdentifier:
    UMTableViewCell(ios::UITableViewCellStyle style, std::optional<std::string> reuseIdentifier);
    ~UMTableViewCell() override;

    // Shows the picture at that URL in place of the placeholder once it has
    // loaded.
    void setImageURL(const std::string& url);

    const std::shared_ptr<ios::RemoteImageView>& mImageView() const { return _mImageView; }
    void setMImageView(std::shared_ptr<ios::RemoteImageView> view) { _mImageView = std::move(view); }

    void layoutSubviews() override;

private:
    std::shared_ptr<ios::RemoteImageView> _mImageView;
};

}

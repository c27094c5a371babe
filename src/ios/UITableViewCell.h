#pragma once

#include "ios/UIImageView.h"
#include "ios/UILabel.h"
#include "ios/UIView.h"

#include <memory>
#include <optional>
#include <string>

namespace ios {

enum UITableViewCellStyle : int {
    UITableViewCellStyleDefault = 0,
    UITableViewCellStyleValue1 = 1,
    UITableViewCellStyleValue2 = 2,
    UITableViewCellStyleSubtitle = 3,
};

enum UITableViewCellSelectionStyle : int {
    UITableViewCellSelectionStyleNone = 0,
    UITableViewCellSelectionStyleBlue = 1,
    UITableViewCellSelectionStyleGray = 2,
};

// One row of a table view: a content view for custom subviews, with a
// title label, a detail label (the subtitle and value styles) and an image
// view in it. A table view keeps cells by their reuse identifier and hands
// them out again for rows that scroll into sight.
class UITableViewCell : public UIView {
public:
    // initWithStyle:reuseIdentifier:
    UITableViewCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier);

    UITableViewCellStyle style() const { return m_style; }
    const std::optional<std::string>& reuseIdentifier() const { return m_reuseIdentifier; }

    const std::shared_ptr<UIView>& contentView() const { return m_contentView; }
    const std::shared_ptr<UILabel>& textLabel() const { return m_textLabel; }
    // Null for the default style, which has no detail line.
    const std::shared_ptr<UILabel>& detailTextLabel() const { return m_detailTextLabel; }
    const std::shared_ptr<UIImageView>& imageView() const { return m_imageView; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected, bool animated = false);
    UITableViewCellSelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(UITableViewCellSelectionStyle style);

    // Called as the table view hands the cell out again; the base clears
    // the selection.
    virtual void prepareForReuse();

    // The style's layout: the image at the left, the labels beside it.
    void layoutSubviews() override;

protected:
    void drawRect(cairo_t* cr) override;

private:
    UITableViewCellStyle m_style;
    std::optional<std::string> m_reuseIdentifier;
    std::shared_ptr<UIView> m_contentView;
    std::shared_ptr<UILabel> m_textLabel;
    std::shared_ptr<UILabel> m_detailTextLabel;
    std::shared_ptr<UIImageView> m_imageView;
    bool m_selected = false;
    UITableViewCellSelectionStyle m_selectionStyle = UITableViewCellSelectionStyleBlue;
};

}

/*
 * Builds a cell's fixed subview tree (a content view holding the image view, the title label and,
 * in every style but the default, a detail label), places those subviews for the cell's style on
 * each layout, and paints the selection highlight under them. Selection and selection-style
 * changes go through changeDrawing, so both the old and the new highlight areas are marked for
 * repaint.
 */
#include "ios/UITableViewCell.h"

#include <algorithm>

namespace ios {

UITableViewCell::UITableViewCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier)
    : UIView(CGRectMake(0, 0, 320, 44))
    , m_style(style)
    , m_reuseIdentifier(std::move(reuseIdentifier))
    , m_contentView(std::make_shared<UIView>(CGRectMake(0, 0, 320, 44)))
    , m_textLabel(std::make_shared<UILabel>())
    , m_imageView(std::make_shared<UIImageView>())
{
    setOpaque(false);
    m_contentView->setOpaque(false);
    // The content view follows the cell's size: when the cell is resized, resizeSubviews changes
    // it by the same width and height, and layoutSubviews then sets it exactly.
    m_contentView->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    // Labels keep their text inside their frame, as a truncating label does.
    m_textLabel->setFont(UIFont::boldSystemFontOfSize(style == UITableViewCellStyleSubtitle ? 18 : 20));
    m_textLabel->setClipsToBounds(true);
    // Value1, Value2 and Subtitle all get a detail label, so later code checks the pointer before
    // it checks the style.
    if (style != UITableViewCellStyleDefault) {
        m_detailTextLabel = std::make_shared<UILabel>();
        m_detailTextLabel->setFont(UIFont::systemFontOfSize(14));
        m_detailTextLabel->setTextColor(UIColor::grayColor());
        m_detailTextLabel->setClipsToBounds(true);
    }
    addSubview(m_contentView);
    // Added in this order, the image view draws first and the labels draw over it.
    m_contentView->addSubview(m_imageView);
    m_contentView->addSubview(m_textLabel);
    if (m_detailTextLabel)
        m_contentView->addSubview(m_detailTextLabel);
}

void UITableViewCell::setSelected(bool selected, bool animated)
{
    (void)animated;
    // An unchanged value returns early so the cell is not marked for repaint; the animated flag
    // has no effect.
    if (selected == m_selected)
        return;
    changeDrawing([&] { m_selected = selected; });
}

void UITableViewCell::setSelectionStyle(UITableViewCellSelectionStyle style)
{
    if (style == m_selectionStyle)
        return;
    changeDrawing([&] { m_selectionStyle = style; });
}

void UITableViewCell::prepareForReuse()
{
    // Only the selection is cleared; the label text and the image stay as the previous row left
    // them.
    setSelected(false);
}

void UITableViewCell::layoutSubviews()
{
    CGRect b = bounds();
    m_contentView->setFrame(CGRectMake(0, 0, b.size.width, b.size.height));
    double x = 10;
    if (const UIImagePtr& image = m_imageView->image()) {
        CGSize size = image->size();
        double side = std::min(size.height, b.size.height);
        // The image is scaled to the cell's height, never up, keeping its proportions: a 100 by 88
        // image in a 44-high cell becomes 50 by 44, and a 60 by 30 one stays 60 by 30. A
        // zero-height image gets zero width.
        double width = size.height > 0 ? size.width * side / size.height : 0;
        m_imageView->setFrame(CGRectMake(x, (b.size.height - side) / 2, width, side));
        x += width + 10;
    } else {
        m_imageView->setFrame(CGRectZero);
    }
    // The text gets what is left after a 10-point right margin, never negative: a 320-wide cell
    // with no image gives x 10 and width 300.
    double width = std::max(0.0, b.size.width - x - 10);
    if (m_detailTextLabel && m_style == UITableViewCellStyleSubtitle) {
        // Subtitle stacks two lines, each its font size plus 4, centred vertically: the 18 and 14
        // point fonts give 22 and 18, so in a 44-high cell the title starts at 2.
        double title = m_textLabel->font().pointSize + 4;
        double detail = m_detailTextLabel->font().pointSize + 4;
        double top = (b.size.height - title - detail) / 2;
        m_textLabel->setFrame(CGRectMake(x, top, width, title));
        m_detailTextLabel->setFrame(CGRectMake(x, top + title, width, detail));
    } else if (m_detailTextLabel) {
        // The value styles split the width evenly, with the detail right-aligned in the right
        // half.
        m_textLabel->setFrame(CGRectMake(x, 0, width / 2, b.size.height));
        m_detailTextLabel->setFrame(CGRectMake(x + width / 2, 0, width / 2, b.size.height));
        m_detailTextLabel->setTextAlignment(NSTextAlignmentRight);
    } else {
        m_textLabel->setFrame(CGRectMake(x, 0, width, b.size.height));
    }
}

void UITableViewCell::drawRect(cairo_t* cr)
{
    // With nothing painted, the cell's background shows through.
    if (!m_selected || m_selectionStyle == UITableViewCellSelectionStyleNone)
        return;
    CGRect b = bounds();
    if (m_selectionStyle == UITableViewCellSelectionStyleBlue)
        cairo_set_source_rgb(cr, 0.02, 0.45, 0.92);
    else
        cairo_set_source_rgb(cr, 0.72, 0.72, 0.74);
    cairo_rectangle(cr, b.origin.x, b.origin.y, b.size.width, b.size.height);
    cairo_fill(cr);
}

}

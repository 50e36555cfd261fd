// Paints item views' cells as QStyledItemDelegate does, but lays each cell's
// text out once and keeps the layout for the next paint. The default delegate
// lays a text out several times per paint (the style measures it for the text
// rectangle, again to elide it, and once more to draw it), which makes a paint
// of a screenful of cells cost most of a frame.
//
// What it draws is the default delegate's picture: the style draws the
// cell's background and selection, the text is elided and placed as the style
// places it and drawn with the style's pen. Cells it cannot copy exactly (the
// focused cell, icons, check boxes, wrapped or multi-line texts, styles that
// draw items their own way) go to QStyledItemDelegate::paint unchanged.
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <QStyledItemDelegate>

#include <memory>
#include <unordered_map>

class QStyle;
class QTextLayout;

namespace velo::app {

// The room an item view's style keeps on either side of a cell's text: the
// focus frame's margin and one pixel. Elision and the cut-off tooltips both
// measure the text against the cell's width less twice this.
int ItemTextMargin(const QStyle* style, const QWidget* widget);

class CachedTextDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit CachedTextDelegate(QObject* parent = nullptr);
  ~CachedTextDelegate() override;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The most layouts kept; past it the delegate starts afresh, so that a long
  // session of loads, sorts and column resizes does not grow the memory.
  static constexpr std::size_t kMaxLayouts = 2048;

  // The layouts kept, and how many the delegate has made since it was built:
  // a paint that finds every cell's layout kept makes none.
  std::size_t layoutsKept() const { return m_layouts.size(); }
  long long layoutsMade() const { return m_made; }
  // Forgets every layout kept: the next paint lays each cell out again.
  void clearLayouts();

  // The text the cell at `index` shows with the view's `option` (its rect
  // and font): the model's text, elided to fit with the style's margins.
  QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;

private:
  // A text laid out for a cell of a given size, and where it is drawn
  // relative to the cell's top left corner.
  struct Layout {
    std::unique_ptr<QTextLayout> layout;
    QPointF position;
    bool singleLine = true;
    // Whether the text stays a pixel inside the cell, so that the clip the
    // style sets around a cell would cut nothing.
    bool inside = false;
  };
  struct Key {
    QString text;
    int width = 0;
    int height = 0;
    Qt::TextElideMode elide = Qt::ElideRight;
    Qt::Alignment alignment;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept;
  };

  bool canPaintAlone(const QStyleOptionViewItem& option) const;
  const Layout& layoutFor(const QStyleOptionViewItem& option) const;
  Layout makeLayout(const QStyleOptionViewItem& option) const;

  mutable std::unordered_map<Key, Layout, KeyHash> m_layouts;
  // The font, direction and style (its margins) the kept layouts were made with.
  mutable QFont m_font;
  mutable Qt::LayoutDirection m_direction = Qt::LeftToRight;
  mutable const QStyle* m_layoutStyle = nullptr;
  mutable long long m_made = 0;
  // The style last asked about, and whether it draws items as QCommonStyle.
  mutable const QStyle* m_style = nullptr;
  mutable bool m_commonStyle = false;
};

}  // namespace velo::app

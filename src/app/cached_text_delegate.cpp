#include "cached_text_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

#include <functional>

namespace velo::app {
namespace {

const QStyle* StyleOf(const QStyleOptionViewItem& option) {
  return option.widget != nullptr ? option.widget->style() : QApplication::style();
}

// Styles that leave an item's picture to QCommonStyle (background, then the
// text, then the focus frame), which this delegate copies. Other styles may
// draw items their own way and get the default delegate.
bool DrawsItemsAsCommonStyle(const QStyle* style) {
  if (style == nullptr) return false;
  const QString name = style->name();
  return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

// Lays `layout` out in lines of `lineWidth`, each below the one before, as the
// style does before it draws an item's text; the height of all lines, their
// count and the widest line's natural width.
qreal LayOut(QTextLayout& layout, int lineWidth, int* lines, qreal* naturalWidth) {
  qreal height = 0;
  qreal widest = 0;
  int count = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(lineWidth);
    line.setPosition(QPointF(0, height));
    height += line.height();
    widest = qMax(widest, line.naturalTextWidth());
    ++count;
  }
  layout.endLayout();
  *lines = count;
  *naturalWidth = widest;
  return height;
}

}  // namespace

CachedTextDelegate::CachedTextDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

CachedTextDelegate::~CachedTextDelegate() = default;

std::size_t CachedTextDelegate::KeyHash::operator()(const Key& key) const noexcept {
  std::size_t seed = qHash(key.text);
  seed = qHashMulti(seed, key.width, key.height, static_cast<int>(key.elide), key.alignment.toInt());
  return seed;
}

void CachedTextDelegate::clearLayouts() { m_layouts.clear(); }

bool CachedTextDelegate::canPaintAlone(const QStyleOptionViewItem& option) const {
  constexpr auto kOwnParts = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator |
                             QStyleOptionViewItem::HasDecoration;
  // The focused cell's frame and an edited cell are the style's to draw; a
  // view that keeps the text to its own size (no "decoration selected")
  // places it differently.
  if ((option.features & kOwnParts) != 0 || (option.state & (QStyle::State_HasFocus | QStyle::State_Editing)) != 0 ||
      !option.showDecorationSelected) {
    return false;
  }
  const QStyle* style = StyleOf(option);
  if (style != m_style) {
    m_style = style;
    m_commonStyle = DrawsItemsAsCommonStyle(style);
  }
  return m_commonStyle;
}

int ItemTextMargin(const QStyle* style, const QWidget* widget) {
  return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

CachedTextDelegate::Layout CachedTextDelegate::makeLayout(const QStyleOptionViewItem& option) const {
  ++m_made;
  const QStyle* style = StyleOf(option);
  const int margin = ItemTextMargin(style, option.widget);
  const QRect textRect = QRect(QPoint(0, 0), option.rect.size()).adjusted(margin, 0, -margin, 0);
  QTextOption textOption;
  textOption.setWrapMode(QTextOption::ManualWrap);
  textOption.setTextDirection(option.direction);
  textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));

  Layout made;
  made.layout = std::make_unique<QTextLayout>(option.text, option.font);
  made.layout->setTextOption(textOption);
  // Keeps the shaped glyphs past endLayout(), so that a draw shapes nothing.
  made.layout->setCacheEnabled(true);
  int lines = 0;
  qreal naturalWidth = 0;
  const qreal height = LayOut(*made.layout, textRect.width(), &lines, &naturalWidth);
  if (lines != 1) {
    made.singleLine = false;  // the default delegate's elision of line after line
    return made;
  }
  if (naturalWidth > textRect.width()) {
    const QString elided = QFontMetrics(option.font).elidedText(option.text, option.textElideMode, textRect.width());
    made.layout = std::make_unique<QTextLayout>(elided, option.font);
    made.layout->setTextOption(textOption);
    made.layout->setCacheEnabled(true);
    LayOut(*made.layout, textRect.width(), &lines, &naturalWidth);
    if (lines != 1) {  // nothing left of the text in a cell narrower than its margins
      made.singleLine = false;
      return made;
    }
  }
  // The lines' block stands in the text rectangle by the vertical alignment;
  // the layout itself aligns each line horizontally.
  const QRect block = QStyle::alignedRect(option.direction, option.displayAlignment,
                                          QSize(textRect.width(), int(height)), textRect);
  made.position = QPointF(textRect.x(), block.top());
  const QRectF cell = QRectF(QPointF(0, 0), option.rect.size()).adjusted(1, 1, -1, -1);
  made.inside = cell.contains(made.layout->lineAt(0).naturalTextRect().translated(made.position));
  return made;
}

const CachedTextDelegate::Layout& CachedTextDelegate::layoutFor(const QStyleOptionViewItem& option) const {
  const QStyle* style = StyleOf(option);
  if (option.font != m_font || option.direction != m_direction || style != m_layoutStyle) {
    m_layouts.clear();
    m_font = option.font;
    m_direction = option.direction;
    m_layoutStyle = style;
  }
  Key key{option.text, option.rect.width(), option.rect.height(), option.textElideMode, option.displayAlignment};
  const auto found = m_layouts.find(key);
  if (found != m_layouts.end()) return found->second;
  if (m_layouts.size() >= kMaxLayouts) m_layouts.clear();
  return m_layouts.emplace(std::move(key), makeLayout(option)).first->second;
}

QString CachedTextDelegate::shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  if (cell.text.isEmpty()) return {};
  return layoutFor(cell).layout->text();
}

void CachedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  if (!canPaintAlone(cell)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const Layout* text = cell.text.isEmpty() ? nullptr : &layoutFor(cell);
  if (text != nullptr && !text->singleLine) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // What QCommonStyle does for an item without icon, check box or focus,
  // with the text laid out already. Its panel of an item that is neither
  // selected nor hovered and has no background of its own is empty; the
  // panel fills the cell only, and a text that lies inside the cell needs no
  // clip; the painter keeps its state.
  const QStyle* style = StyleOf(cell);
  const bool clip = text != nullptr && !text->inside;
  if (clip) {
    painter->save();
    painter->setClipRect(cell.rect);
  }
  if ((cell.state & (QStyle::State_Selected | QStyle::State_MouseOver)) != 0 ||
      cell.backgroundBrush.style() != Qt::NoBrush) {
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
  }
  if (text != nullptr) {
    QPalette::ColorGroup group = (cell.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active)) group = QPalette::Inactive;
    const QPen pen = painter->pen();
    painter->setPen(
        cell.palette.color(group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    text->layout->draw(painter, QPointF(cell.rect.topLeft()) + text->position);
    if (!clip) painter->setPen(pen);
  }
  if (clip) painter->restore();
}

}  // namespace velo::app

#include "elided_text_tips.h"

#include "cached_text_delegate.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QStyle>
#include <QTableView>
#include <QToolTip>

namespace velo::app {
namespace {

// Whether `text` drawn with `font` needs more than `width` pixels, leaving the
// margins the style keeps on either side of an item's text (as the delegate does). The style elides
// by the text's exact width: a text 37.3 pixels wide is cut in 37 pixels,
// although its width rounded to whole pixels would fit.
bool DoesNotFit(const QWidget* widget, const QFont& font, const QString& text, int width) {
  return QFontMetricsF(font).horizontalAdvance(text) > width - 2 * ItemTextMargin(widget->style(), widget);
}

}  // namespace

ElidedTextTips::ElidedTextTips(QTableView* view) : QObject(view), m_view(view) {
  view->viewport()->installEventFilter(this);
  view->horizontalHeader()->viewport()->installEventFilter(this);
}

QString ElidedTextTips::cellTip(int row, int column) const {
  const QAbstractItemModel* model = m_view->model();
  if (model == nullptr) return {};
  const QModelIndex index = model->index(row, column);
  if (!index.isValid()) return {};
  const QString text = index.data(Qt::DisplayRole).toString();
  const QVariant fontData = index.data(Qt::FontRole);
  const QFont font = fontData.isValid() ? qvariant_cast<QFont>(fontData) : m_view->font();
  if (text.trimmed().isEmpty() || !DoesNotFit(m_view, font, text, m_view->visualRect(index).width())) return {};
  return text.trimmed();
}

QString ElidedTextTips::headerTip(int column) const {
  const QHeaderView* header = m_view->horizontalHeader();
  const QAbstractItemModel* model = m_view->model();
  if (model == nullptr || column < 0 || column >= model->columnCount()) return {};
  const QString text = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  // Room beside the sort indicator, which shares the section with the text.
  int room = header->sectionSize(column);
  if (header->isSortIndicatorShown() && header->sortIndicatorSection() == column) {
    room -= header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) +
            header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  }
  if (text.isEmpty() || !DoesNotFit(header, header->font(), text, room)) return {};
  return text;
}

bool ElidedTextTips::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
  auto* help = static_cast<QHelpEvent*>(event);
  QString tip;
  QRect area;
  QWidget* widget = nullptr;
  if (watched == m_view->viewport()) {
    const QModelIndex index = m_view->indexAt(help->pos());
    if (!index.isValid()) return false;
    tip = cellTip(index.row(), index.column());
    area = m_view->visualRect(index);
    widget = m_view->viewport();
  } else if (watched == m_view->horizontalHeader()->viewport()) {
    const QHeaderView* header = m_view->horizontalHeader();
    const int column = header->logicalIndexAt(help->pos());
    if (column < 0) return false;
    tip = headerTip(column);
    area = QRect(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height());
    widget = header->viewport();
  } else {
    return QObject::eventFilter(watched, event);
  }
  if (tip.isEmpty()) return false;  // the model's own tooltip, if any
  QToolTip::showText(help->globalPos(), tip, widget, area);
  return true;
}

}  // namespace velo::app

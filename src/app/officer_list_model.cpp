/*
 * Presents the viewing session's officer list as a Qt table model. Cells are decoded from CP949
 * bytes through a cache that survives reloads; watched officers get a star icon and a spoken mark,
 * and change marks tint rows and add tooltips. While the filter is valid and not empty, shown rows
 * map through m_shown, a list-ordered vector of list rows; otherwise shown and list rows are the
 * same. Reloads go through load(), which wraps the session command in a model reset only when the
 * session really replaces the rows. Header clicks sort in the session and then move persistent
 * indexes to each officer's new row by record.
 */
#include "officer_list_model.h"

#include "dialog_support.h"
#include "messages.h"

#include <QBrush>
#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace velo::app {
namespace {

const QString kWatchedText = QString::fromUtf8(msg::kWatchedMark);

// A five-pointed star in the palette's highlight, the watched officer's mark
// before the name.
QIcon WatchIcon() {
  // Ten vertices alternate between radius 7.5 and 3.2, starting straight up (-π/2) and stepping
  // 36°, around (8, 8.5) in a 16×16 pixmap.
  QPixmap star(16, 16);
  star.fill(Qt::transparent);
  QPainter painter(&star);
  painter.setRenderHint(QPainter::Antialiasing);
  QPolygonF points;
  for (int k = 0; k < 10; ++k) {
    const double radius = k % 2 == 0 ? 7.5 : 3.2;
    const double angle = -M_PI / 2 + k * M_PI / 5;
    points << QPointF(8 + radius * std::cos(angle), 8.5 + radius * std::sin(angle));
  }
  const QColor colour = QGuiApplication::palette().color(QPalette::Highlight);
  painter.setPen(QPen(colour.darker(130), 1));
  painter.setBrush(colour);
  painter.drawPolygon(points);
  return QIcon(star);
}

}  // namespace

OfficerListModel::OfficerListModel(ViewingSession& session, QObject* parent)
    : QAbstractTableModel(parent), m_session(session), m_list(session.list()), m_watchIcon(WatchIcon()) {
  for (const std::string& header : ColumnHeaders()) m_headers << ui::fromCp949(header);
  for (int c = 0; c < COLUMN_COUNT; ++c) m_spokenHeaders << QString::fromStdString(SpokenColumnHeader(c));
}

// A text cached before the last reload is moved into the current cache instead of decoded again,
// so a reload converts only byte strings it has not seen before.
const QString& OfficerListModel::decoded(std::string_view bytes) const {
  if (const auto found = m_texts.find(bytes); found != m_texts.end()) return found->second;
  if (const auto earlier = m_previousTexts.find(bytes); earlier != m_previousTexts.end()) {
    return m_texts.insert(m_previousTexts.extract(earlier)).position->second;
  }
  return m_texts.emplace(std::string(bytes), ui::fromCp949(bytes)).first->second;
}

int OfficerListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // Filtered, the count is the number of passing rows; unfiltered, it is the whole list.
  return m_filtered ? static_cast<int>(m_shown.size()) : m_list.rowCount();
}

int OfficerListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : COLUMN_COUNT; }

QVariant OfficerListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= COLUMN_COUNT) return {};
  switch (role) {
    case Qt::DisplayRole: {
      const auto cell = m_list.rows().GetCell(listRow(index.row()), index.column());
      return decoded(std::string_view(cell));
    }
    case Qt::AccessibleTextRole: {
      // Spoken without the blanks that pad the cells to their width.
      const auto cell = m_list.rows().GetCell(listRow(index.row()), index.column());
      const QString text = decoded(std::string_view(cell)).trimmed();
      // The watched mark is appended only to the name column, matching the star icon there.
      if (index.column() == COLUMN_NAME && isWatchedRow(index.row())) return text + QStringLiteral(", ") + kWatchedText;
      return text;
    }
    case Qt::DecorationRole:
      if (index.column() == COLUMN_NAME && isWatchedRow(index.row())) return m_watchIcon;
      return {};
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
      const int record = m_list.record(listRow(index.row()));
      const bool watched = m_session.watched().contains(record);
      // Watched alone gives the mark, marked alone gives the mark's tip, and both join as "mark ·
      // tip"; neither gives no tooltip.
      const bool marked = !m_marks.isEmpty() && m_marks.isMarked(record);
      if (!watched && !marked) return {};
      if (!marked) return kWatchedText;
      return watched ? kWatchedText + QStringLiteral(" · ") + m_marks.tip(record) : m_marks.tip(record);
    }
    case Qt::BackgroundRole: {
      if (m_marks.isEmpty()) return {};
      const int record = m_list.record(listRow(index.row()));
      if (!m_marks.isMarked(record)) return {};
      // A quarter of the highlight over the base: a tint that the text in
      // the palette's own colour stays readable on, light or dark.
      const QPalette palette = QGuiApplication::palette();
      const QColor base = palette.color(QPalette::Base);
      const QColor highlight = palette.color(QPalette::Highlight);
      // Three parts base to one part highlight per channel, e.g. base 255 and highlight 48 give
      // (765 + 48) / 4 = 203.
      const auto blend = [](int under, int over) { return (3 * under + over) / 4; };
      return QBrush(QColor(blend(base.red(), highlight.red()), blend(base.green(), highlight.green()),
                           blend(base.blue(), highlight.blue())));
    }
    default: return {};
  }
}

bool OfficerListModel::isWatchedRow(int shownRow) const {
  // The empty check spares the record lookup while nobody is watched.
  return !watched().empty() && watched().contains(m_list.record(listRow(shownRow)));
}

void OfficerListModel::setWatched(WatchList watched) {
  // An identical list changes nothing. When the valid filter depends on the watch list, the set of
  // shown rows can change, so the model is reset around the change and the refilter; otherwise
  // only the watch-related roles of every cell are signalled.
  if (watched == m_session.watched()) return;
  if (filter().usesWatchList() && filter().isValid()) {
    beginResetModel();
    m_session.setWatched(std::move(watched));
    refilter();
    endResetModel();
    return;
  }
  m_session.setWatched(std::move(watched));
  if (rowCount() > 0) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, COLUMN_COUNT - 1),
                     {Qt::DecorationRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole, Qt::AccessibleTextRole});
  }
}

void OfficerListModel::setChangeMarks(ChangeMarks marks) {
  // A signal goes out only when marks existed before or exist now, so replacing no marks with no
  // marks stays silent.
  const bool hadMarks = !m_marks.isEmpty();
  m_marks = std::move(marks);
  if ((hadMarks || !m_marks.isEmpty()) && rowCount() > 0) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, COLUMN_COUNT - 1),
                     {Qt::BackgroundRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
  }
}

QVariant OfficerListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= COLUMN_COUNT) return {};
    if (role == Qt::DisplayRole) return m_headers[section];
    if (role == Qt::AccessibleTextRole) return m_spokenHeaders[section];
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
  }
  // Vertical headers number the shown rows from 1.
  if (role == Qt::DisplayRole) return section + 1;
  return {};
}

Qt::ItemFlags OfficerListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// The old cache becomes the previous one, replacing whatever generation was kept before, so
// decoded() can reuse its texts for the new rows.
void OfficerListModel::beginListReload() {
  beginResetModel();
  m_previousTexts = std::move(m_texts);
  m_texts.clear();
}
void OfficerListModel::endListReload() {
  refilter();
  endResetModel();
}

// The hook is installed only for the duration of the command. The session calls it just before it
// changes the rows, so a command that fails before reading leaves the model untouched, and a reset
// always pairs its begin with the end after refiltering.
SessionResult OfficerListModel::load(const std::function<SessionResult(ViewingSession&)>& command) {
  bool replaced = false;
  m_session.setBeforeRowsChange([this, &replaced] {
    beginListReload();
    replaced = true;
  });
  const SessionResult result = command(m_session);
  m_session.setBeforeRowsChange({});
  if (replaced) endListReload();
  return result;
}

// An out-of-range column does nothing. Each persistent index is remembered by its officer's record
// before the sort and moved to that record's new shown row afterwards; one whose officer is no
// longer shown becomes invalid.
void OfficerListModel::clickColumn(int column) {
  if (column < 0 || column >= COLUMN_COUNT) return;
  const QList<QPersistentModelIndex> noParents;
  emit layoutAboutToBeChanged(noParents, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  std::vector<int> records;
  records.reserve(static_cast<std::size_t>(before.size()));
  for (const QModelIndex& index : before) records.push_back(m_list.record(listRow(index.row())));
  m_session.clickColumn(column);
  refilter();
  // Where each officer stands now, by its record.
  std::vector<int> rowOfRecord(OFFICER_COUNT, -1);
  for (int row = 0; row < m_list.rowCount(); ++row) {
    const int record = m_list.record(row);
    if (record >= 0 && record < OFFICER_COUNT) rowOfRecord[static_cast<std::size_t>(record)] = row;
  }
  QModelIndexList after;
  after.reserve(before.size());
  for (qsizetype k = 0; k < before.size(); ++k) {
    const int record = records[static_cast<std::size_t>(k)];
    const int row = record >= 0 && record < OFFICER_COUNT ? shownRow(rowOfRecord[static_cast<std::size_t>(record)]) : -1;
    after << (row >= 0 ? index(row, before[k].column()) : QModelIndex());
  }
  changePersistentIndexList(before, after);
  emit layoutChanged(noParents, QAbstractItemModel::VerticalSortHint);
}

// Any filter text can change which rows pass, so the whole model is reset; the session's result is
// passed on to the caller.
SessionResult OfficerListModel::setFilter(const QString& text) {
  beginResetModel();
  const SessionResult result = m_session.setFilter(text.toStdString());
  refilter();
  endResetModel();
  return result;
}

void OfficerListModel::refilter() {
  // An invalid or empty filter shows every row of the list.
  m_filtered = filter().isValid() && !filter().isEmpty();
  m_shown = m_filtered ? m_session.shownRows() : std::vector<int>();
}

int OfficerListModel::listRow(int shownRow) const {
  // Out-of-range shown rows give -1 in both modes.
  if (shownRow < 0 || shownRow >= rowCount()) return -1;
  return m_filtered ? m_shown[static_cast<std::size_t>(shownRow)] : shownRow;
}

int OfficerListModel::shownRow(int listRow) const {
  if (listRow < 0 || listRow >= m_list.rowCount()) return -1;
  if (!m_filtered) return listRow;
  // m_shown is in list order, so a binary search finds the row.
  const auto at = std::lower_bound(m_shown.begin(), m_shown.end(), listRow);
  return at != m_shown.end() && *at == listRow ? static_cast<int>(at - m_shown.begin()) : -1;
}

}  // namespace velo::app

// The loaded officer list as a read-only item model: the rows of an
// OfficerList that pass the filter line, in the list's own order, decoded
// from code page 949 only when shown, and each distinct text once a load.
#pragma once

#include "change_marks.h"
#include "officer_filter.h"
#include "officer_list.h"
#include "watch_list.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velo::app {

class OfficerListModel : public QAbstractTableModel {
  Q_OBJECT
public:
  // The list must outlive the model; the model never changes it.
  explicit OfficerListModel(const OfficerList& list, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // A load is about to replace the list's rows, and has replaced them: one
  // model reset between the two.
  void beginListReload();
  void endListReload();
  // The list was sorted: any cell may show another text. The rows shown are
  // the same officers (a sort changes no text), so their count is the same.
  void listSorted();

  // Shows only the rows that pass `filter` (every row for an empty or
  // invalid one): one model reset.
  void setFilter(const OfficerFilter& filter);
  const OfficerFilter& filter() const { return m_filter; }
  // Whether rows are left out (a valid, non-empty filter).
  bool isFiltered() const { return m_filtered; }

  // The list's row shown at model row `shownRow`, and back; -1 for none.
  int listRow(int shownRow) const;
  int shownRow(int listRow) const;

  // Marks the rows of the moved and appeared officers: a tint blended from
  // the palette's highlight, and the change as tooltip and accessible
  // description. Empty marks mark nothing.
  void setChangeMarks(ChangeMarks marks);
  const ChangeMarks& changeMarks() const { return m_marks; }

  // Marks the rows of the watched officers (by record): a star before the
  // name, "관심 장수" as tooltip and accessible description of every cell
  // and after the name's accessible text. The watch word of the filter
  // follows the list; a filter that uses it is applied again.
  void setWatched(WatchList watched);
  const WatchList& watched() const { return m_watched; }
  bool isWatchedRow(int shownRow) const;

  // The distinct cell texts decoded and kept (for the memory's sake).
  std::size_t decodedTextCount() const { return m_texts.size() + m_previousTexts.size(); }

private:
  void refilter();
  // The cell text `bytes` for a person, decoded once.
  const QString& decoded(std::string_view bytes) const;

  struct BytesHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view bytes) const noexcept { return std::hash<std::string_view>()(bytes); }
  };
  using DecodedTexts = std::unordered_map<std::string, QString, BytesHash, std::equal_to<>>;

  const OfficerList& m_list;
  OfficerFilter m_filter;
  ChangeMarks m_marks;
  WatchList m_watched;
  QIcon m_watchIcon;
  bool m_filtered = false;
  std::vector<int> m_shown;  // list rows in list order, when filtered
  QStringList m_headers;
  QStringList m_spokenHeaders;  // the headers as screen readers say them
  // The texts of the cells shown since the last load, by their bytes; and
  // those of the load before, which a reload of the same save mostly shows
  // again. A sort or a filter moves cells but changes no text.
  mutable DecodedTexts m_texts;
  mutable DecodedTexts m_previousTexts;
};

}  // namespace velo::app

// The viewing session's officer list as a read-only item model: the rows the
// session shows (those its filter lets through, in the list's own order),
// decoded from code page 949 only when shown, and each distinct text once a
// load. The session keeps the rows, the order and each row's identity (its
// officer record); the model runs the session's commands that move or
// replace rows, so that views and their selections follow.
#pragma once

#include "change_marks.h"
#include "viewing_session.h"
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
  // The session must outlive the model.
  explicit OfficerListModel(ViewingSession& session, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  const ViewingSession& session() const { return m_session; }

  // Runs `command`, a session command that may read a save (open, step,
  // reload): one model reset around the rows it replaces, none when it
  // replaces none (a failure).
  SessionResult load(const std::function<SessionResult(ViewingSession&)>& command);
  // The header click as a change of layout: the officers shown stay the
  // same and move, so every persistent index (a view's selection and
  // current row among them) follows its officer, known by its record.
  void clickColumn(int column);

  // The filter line as typed: the session shows only the rows that pass
  // (every row for an empty or invalid line); one model reset.
  SessionResult setFilter(const QString& text);
  const OfficerFilter& filter() const { return m_session.filter(); }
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
  const WatchList& watched() const { return m_session.watched(); }
  bool isWatchedRow(int shownRow) const;

private:
  void beginListReload();
  void endListReload();
  void refilter();
  // The cell text `bytes` for a person, decoded once.
  const QString& decoded(std::string_view bytes) const;

  struct BytesHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view bytes) const noexcept { return std::hash<std::string_view>()(bytes); }
  };
  using DecodedTexts = std::unordered_map<std::string, QString, BytesHash, std::equal_to<>>;

  ViewingSession& m_session;
  const OfficerList& m_list;  // the session's
  ChangeMarks m_marks;
  QIcon m_watchIcon;
  bool m_filtered = false;
  std::vector<int> m_shown;  // the session's rows shown, when filtered
  QStringList m_headers;
  QStringList m_spokenHeaders;  // the headers as screen readers say them
  // The texts of the cells shown since the last load, by their bytes; and
  // those of the load before, which a reload of the same save mostly shows
  // again. A sort or a filter moves cells but changes no text.
  mutable DecodedTexts m_texts;
  mutable DecodedTexts m_previousTexts;
};

}  // namespace velo::app

// The list export: the rows shown, in the order shown, written to a file as
// `--list --csv/--json` writes them, through the core's formats. The file
// dialog asks for the name and the format; a slot file's name is refused
// whatever the player typed, so no save is ever written.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QStatusBar;
class QWidget;

namespace velo {
class OfficerList;
}

namespace velo::app {

class OfficerListModel;

class ListExporter : public QObject {
  Q_OBJECT
public:
  enum class Format { Csv, Json };
  // Asked before an existing file is replaced; false writes nothing.
  using ReplaceQuestion = std::function<bool(const QString& path)>;

  // Exports the rows of `list` that `model` shows; the status bar tells what
  // was written. The file dialog is `window`'s.
  ListExporter(const OfficerList& list, const OfficerListModel* model, QStatusBar* statusBar, QWidget* window);

  // Writes the rows shown. The file is replaced whole, never written through
  // a link; a slot file's name is refused. False, after a message, when
  // nothing was written. `mayReplace`, when given, is asked after that
  // refusal and before anything is written.
  bool exportShownRows(const QString& path, Format format, const ReplaceQuestion& mayReplace = {});
  // The file dialog, starting in `folder`, then exportShownRows; the name's
  // ending decides the format, a name without one takes the chosen type's.
  void exportList(const QString& folder);

private:
  const OfficerList& m_list;
  const OfficerListModel* m_model;
  QStatusBar* m_statusBar;
  QWidget* m_window;
};

}  // namespace velo::app

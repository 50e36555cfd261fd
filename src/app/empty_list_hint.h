// What the list says while no save is open: a short note over its empty
// area, centred, naming the folder the slot chooser will read, and a button
// that chooses another game folder. Real widgets, not a row: the list stays
// empty, and screen readers hear the note as the list's description.
#pragma once

#include <QWidget>

#include <string>

class QAbstractScrollArea;
class QLabel;
class QPushButton;

namespace velo::app {

class EmptyListHint : public QWidget {
  Q_OBJECT
public:
  // Lies over `list`'s viewport and follows its size.
  explicit EmptyListHint(QAbstractScrollArea* list);

  // Shows the note (with the game folder `folder`, the file system's bytes,
  // as it stands now) or hides it.
  void showFor(bool noSave, const std::string& folder);
  QString text() const;
  QPushButton* folderButton() const { return m_folderButton; }

signals:
  // The button: the player wants another game folder.
  void folderRequested();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QAbstractScrollArea* m_list;
  QLabel* m_label;
  QPushButton* m_folderButton;
};

}  // namespace velo::app

// What changed since the save shown before: the officers found, moved and
// appeared, one row each, grouped in that order, with the summary on top.
#pragma once

#include "save_changes.h"

#include <QDialog>

#include <vector>

class QLabel;
class QTreeWidget;

namespace velo::ui {

class SaveChangesDialog : public QDialog {
  Q_OBJECT
public:
  explicit SaveChangesDialog(QWidget* parent = nullptr);
  // Shows the changes given (in record order; the dialog groups them by kind).
  void setChanges(const std::vector<SaveChange>& changes);
  QLabel* summaryLabel() const { return m_summary; }
  QTreeWidget* changeList() const { return m_list; }

private:
  QLabel* m_summary = nullptr;
  QTreeWidget* m_list = nullptr;
};

}  // namespace velo::ui

// The treasure catalog: the 36 treasures with the place and name of each holder.
#pragma once

#include "fixed_layout_dialog.h"
#include "treasures.h"

#include <string>
#include <vector>

class QTreeWidget;

namespace velo::ui {

// Shows the rows given with setRows(); without them (the save could not be
// read) an empty list without columns.
class TreasureCatalogDialog : public FixedLayoutDialog {
  Q_OBJECT
public:
  explicit TreasureCatalogDialog(QWidget* parent = nullptr);
  void setRows(const std::vector<TreasureRow>& rows);
  QTreeWidget* treasureList() const { return m_treasureList; }

private:
  QTreeWidget* m_treasureList = nullptr;
};

// The catalog of the save at `path`, modal: "자료를 읽을수가 없습니다." first
// when the save cannot be read, then the catalog without rows. Returns what
// exec() returns.
int runTreasureCatalog(const std::string& path);

}  // namespace velo::ui

// The treasure catalog: the 36 treasures with the place and name of each holder.
#pragma once

#include "fixed_layout_dialog.h"
#include "treasures.h"
#include "viewing_session.h"

#include <string>
#include <vector>

class QTreeWidget;

namespace velo::ui {

// Shows the rows given with setRows() under the headers given; without them
// (the save could not be read) an empty list without columns.
class TreasureCatalogDialog : public FixedLayoutDialog {
  Q_OBJECT
public:
  explicit TreasureCatalogDialog(QWidget* parent = nullptr);
  void setRows(const std::vector<TreasureRow>& rows, const std::vector<std::string>& headers);
  QTreeWidget* treasureList() const { return m_treasureList; }

private:
  QTreeWidget* m_treasureList = nullptr;
};

// The catalog, modal: when the save could not be read, its message first,
// then the catalog without rows. Returns what exec() returns.
int runTreasureCatalog(const TreasureCatalog& catalog);

}  // namespace velo::ui

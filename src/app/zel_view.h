// The officer list view: a table over the loaded rows, with the loading,
// sorting, card and dialog commands, and the exit sequence.
#pragma once

#include "column_widths.h"
#include "officer_list_model.h"
#include "officer_reader.h"
#include "zel_doc.h"

#include <QString>
#include <QTableView>

#include <string>

namespace velo::app {

class CZelView : public QTableView {
  Q_OBJECT
public:
  // Creates the 24 columns with their widths: the defaults, the 1024 rule on
  // the primary screen's width, then the width file of the current folder.
  explicit CZelView(CZelDoc& document, QWidget* parent = nullptr);

  CZelDoc& GetDocument() const { return m_document; }
  OfficerListModel* Model() const { return m_model; }
  const TextStore& Store() const { return m_model->Store(); }
  OfficerReader& Reader() { return m_reader; }
  // m_bLoaded: set by a successful Open, cleared by a failed one.
  int IsLoaded() const { return m_reader.IsLoaded(); }

  // Loads a save into the list (velo::LoadSave, the export's code). On 0 the
  // rows are replaced in one model reset and the title follows; -1 changes
  // nothing; -2 shows "Velo의 세이브화일이 아닙니다.".
  int LoadSave(const std::string& path);

  // What Open does with the chooser's answer, also the path of a save named
  // on the command line or dropped on the window: LoadSave, then the loaded
  // flag follows the result and a failure titles the window "Open Error".
  int OpenSave(const std::string& path);

  // Command handlers.
  void OnFileOpen();
  void OnFileNext();
  void OnFilePrev();
  void OnFileReload();
  void OnSearch();
  void OnQuiz();
  void OnItem();

  // The header click on `column`: flips its direction flag and sorts.
  void OnColumnClick(int column);
  // The officer card for a row as it stands; nothing for a row outside the list.
  void OpenCard(int row);

  // The widths the columns have now.
  ColumnWidths GetColumnWidths() const;
  // The widths a new view starts with on a screen of the given width.
  static ColumnWidths InitialColumnWidths(int screenWidth);

  // The exit sequence: writes the width file, then, when `showFarewell`,
  // shows the farewell dialog with the D-Day count until it closes. Runs once
  // per view; later calls do nothing and return false.
  bool OnDestroy(bool showFarewell);
  bool IsDestroyed() const { return m_bDestroyed; }

  // The last name entered in the search, as typed.
  QString m_szSearchName;

signals:
  void loadedChanged(int loaded);
  void titleChanged(const QString& title);

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void SetLoaded(int loaded);
  void StepSlot(int step);

  CZelDoc& m_document;
  OfficerReader m_reader;  // m_file, m_nOfficer, m_bLoaded
  OfficerListModel* m_model;
  bool m_bDestroyed = false;
};

}  // namespace velo::app

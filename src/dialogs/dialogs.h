// The program's dialogs, one class per template. Each is created with no
// parent by the command that shows it, run modally with exec() and destroyed.
// Controls that a template numbers can be found with GetDlgItem(id).
#pragma once

#include "framework.h"
#include "person_card.h"

#include <QString>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTimerEvent;

namespace velo::ui {

// Slot chooser (template 133, "화일 읽기"): ten buttons, one per slot file of the
// current folder. exec() gives Accepted when a slot was chosen (or Enter with
// every button disabled, which leaves the path empty), Rejected on Escape or close.
class CFileLoadDlg : public TemplateDialog {
  Q_OBJECT
public:
  static constexpr int FIRST_BUTTON_ID = 1022;  // slot N has button 1021 + N

  explicit CFileLoadDlg(QWidget* parent = nullptr);
  std::string GetPath() const { return m_strPath; }
  // The button of slot 1..10 (nullptr for another number).
  QPushButton* SlotButton(int slot) const;
  std::string m_strPath;

private:
  void OnSlot(int slot);
  QPushButton* m_btnSlot[10] = {};
};

// Officer card (template 130, "장수정보"): fill the 21 members, then exec().
class CPersonDlg : public TemplateDialog, public PersonCard {
  Q_OBJECT
public:
  static constexpr int PORTRAIT_ID = 1101;  // the picture has no id of its own in the template

  explicit CPersonDlg(QWidget* parent = nullptr);
  int exec() override;  // puts the members into their controls first
  // Puts the 21 members into their controls (decoded); exec() calls it.
  void UpdateControls();
};

// Name entry (template 132, "장수찾기"): m_strName holds the entry after Accepted.
class CSearch : public TemplateDialog {
  Q_OBJECT
public:
  explicit CSearch(QWidget* parent = nullptr);
  QString m_strName;
  QLineEdit* m_edName = nullptr;        // control 1020
  QPushButton* m_btnExecute = nullptr;  // control 1021, the default button

private:
  void OnExecute();
};

// Quiz answers (template 134, "질문 / 답").
class CQuizDlg : public TemplateDialog {
  Q_OBJECT
public:
  explicit CQuizDlg(QWidget* parent = nullptr);
  int m_nQuestion = -1;
  QString m_strAnswer1, m_strAnswer2, m_strAnswer3;
  QComboBox* m_cbQuestion = nullptr;  // control 1029

private:
  void OnSelchangeQuestion(int index);
  QLabel* m_lblAnswer[3] = {};  // controls 1030, 1031, 1032
};

// Treasure catalog (template 138, "보물도감"), read from `path` when it opens;
// on failure shows "자료를 읽을수가 없습니다." and an empty list without columns.
class CBomulDlg : public TemplateDialog {
  Q_OBJECT
public:
  explicit CBomulDlg(const std::string& path, QWidget* parent = nullptr);
  int exec() override;  // reads the save and fills the list first
  // Reads the save and fills the list; false (after the message) when the
  // file cannot be opened. exec() calls it.
  bool OnInitDialog();
  QTreeWidget* m_lcTreasure = nullptr;  // control 1031

private:
  std::string m_strPath;
};

// About box (template 100).
class CAboutDlg : public TemplateDialog {
  Q_OBJECT
public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

// Farewell (template 139, "앞으로..."): shows m_strDays, closes itself on the
// third one-second tick.
class CEndDlg : public TemplateDialog {
  Q_OBJECT
public:
  static constexpr int TICK_MS = 1000;

  explicit CEndDlg(QWidget* parent = nullptr);
  int exec() override;
  void done(int result) override;  // stops the timer with the dialog
  QString m_strDays;
  int m_nTicks = 2;

protected:
  void timerEvent(QTimerEvent* event) override;

private:
  void StopTimer();
  int m_nTimerId = 0;
};

// The search after the name entry was confirmed: converts the entry to code
// page 949, runs FindOfficer on the save at `path` with a CPersonDlg for each
// match (one after the other), and shows "%s은(는) 존재하지 않습니다." or
// "화일을 읽을수가 없습니다." as the case may be. Returns FindOfficer's result.
// An entry without a code page 949 form, or longer than 12 bytes in it,
// matches nothing (the whole table is still searched).
int RunSearch(OfficerReader& reader, const QString& entry, const std::string& path, int year);

}  // namespace velo::ui

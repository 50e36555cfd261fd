// The program's dialogs, one class per template. Each is created with no
// parent by the command that shows it, run modally with exec() and destroyed.
#pragma once

#include "framework.h"
#include "person_card.h"

#include <QString>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTimerEvent;

namespace velo::ui {

// Slot chooser (template 133, "화일 읽기"): ten buttons, one per slot file of the
// current folder. exec() gives Accepted when a slot was chosen (or Enter with
// every button disabled, which leaves the path empty), Rejected on Escape or close.
class CFileLoadDlg : public TemplateDialog {
  Q_OBJECT
public:
  explicit CFileLoadDlg(QWidget* parent = nullptr);
  std::string GetPath() const { return m_strPath; }
  std::string m_strPath;
};

// Officer card (template 130, "장수정보"): fill the 21 members, then exec().
class CPersonDlg : public TemplateDialog, public PersonCard {
  Q_OBJECT
public:
  explicit CPersonDlg(QWidget* parent = nullptr);
  int exec() override;  // puts the members into their controls first
};

// Name entry (template 132, "장수찾기"): m_strName holds the entry after Accepted.
class CSearch : public TemplateDialog {
  Q_OBJECT
public:
  explicit CSearch(QWidget* parent = nullptr);
  QString m_strName;
};

// Quiz answers (template 134, "질문 / 답").
class CQuizDlg : public TemplateDialog {
  Q_OBJECT
public:
  explicit CQuizDlg(QWidget* parent = nullptr);
  int m_nQuestion = -1;
  QString m_strAnswer1, m_strAnswer2, m_strAnswer3;
};

// Treasure catalog (template 138, "보물도감"), read from `path` when it opens;
// on failure shows "자료를 읽을수가 없습니다." and an empty list without columns.
class CBomulDlg : public TemplateDialog {
  Q_OBJECT
public:
  explicit CBomulDlg(const std::string& path, QWidget* parent = nullptr);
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
  explicit CEndDlg(QWidget* parent = nullptr);
  int exec() override;
  QString m_strDays;
  int m_nTicks = 2;
};

// The search after the name entry was confirmed: converts the entry to code
// page 949, runs FindOfficer on the save at `path` with a CPersonDlg for each
// match (one after the other), and shows "%s은(는) 존재하지 않습니다." or
// "화일을 읽을수가 없습니다." as the case may be. Returns FindOfficer's result.
int RunSearch(OfficerReader& reader, const QString& entry, const std::string& path, int year);

}  // namespace velo::ui

// Shared pieces of the window tests: a driver for modal windows, a fixture
// folder made current for one test, small synthetic saves, and a profile kept
// in a temporary folder.
#pragma once

#include "modal_driver.h"
#include "save_builder.h"

#include "application.h"
#include "commands.h"
#include "dialog_support.h"
#include "dialog_units.h"
#include "fixed_layout_dialog.h"
#include "filter_field.h"
#include "main_window.h"
#include "officer_list_model.h"
#include "font_check.h"
#include "lock_keys.h"
#include "officer_table_view.h"
#include "recent_files.h"
#include "save_watcher.h"
#include "slot_chooser_dialog.h"
#include "slots.h"
#include "text_store.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velo::test {

// The window's parts as a person's tools find them: by their object names.
inline app::OfficerTableView* ListOf(const QWidget& window) {
  return window.findChild<app::OfficerTableView*>(QStringLiteral("OfficerList"));
}
inline app::OfficerListModel* ModelOf(const QWidget& window) {
  return qobject_cast<app::OfficerListModel*>(ListOf(window)->model());
}
inline QToolBar* ToolBarOf(const QWidget& window) { return window.findChild<QToolBar*>(QStringLiteral("ToolBar")); }
inline QLabel* IdleLabelOf(const QWidget& window) { return window.findChild<QLabel*>(QStringLiteral("IdleMessage")); }
// The status bar's pane of a lock key.
inline QLabel* LockPaneOf(const QWidget& window, app::LockKey key) {
  const char* name = key == app::LockKey::Caps ? "CAP" : key == app::LockKey::Num ? "NUM" : "SCRL";
  return window.findChild<QLabel*>(QString::fromLatin1(name));
}
// The officer list behind the table: every row the save gave, in the list's
// order, the filter aside; with the save's path, slot and year and the
// direction of the next header click.
inline const OfficerList& OfficerListOf(const QWidget& window) { return ModelOf(window)->session().list(); }
// The filter line on the toolbar.
inline app::FilterField* FilterFieldOf(const QWidget& window) {
  return window.findChild<app::FilterField*>(QStringLiteral("filterField"));
}
// The watcher of the save shown (automatic reload).
inline app::SaveWatcher* SaveWatcherOf(const QWidget& window) { return window.findChild<app::SaveWatcher*>(); }
// Whether a save is loaded, as the player sees it: the commands that need one
// (Reload among them) are enabled.
inline bool SaveLoadedIn(const app::MainWindow& window) { return window.action(app::Command::Reload)->isEnabled(); }
// Popup `index` of the menu bar (0..3 in menu order).
inline QMenu* MenuOf(const QMainWindow& window, int index) {
  return window.menuBar()->actions().value(index) != nullptr ? window.menuBar()->actions().value(index)->menu() : nullptr;
}

// A UTF-8 literal as Qt text.
inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The window tests' driver for modal windows: whatever a handler leaves open
// is closed at once, so no test can hang.
class WindowDriver : public ModalDriver {
public:
  explicit WindowDriver(Handler handler) : ModalDriver(std::move(handler), LeftOpen::Close) {}
};

// Closes whatever modal window it is given.
inline void CloseModal(QWidget* w) {
  if (auto* box = qobject_cast<QMessageBox*>(w)) {
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    else box->reject();
  } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
    dialog->reject();
  } else {
    w->close();
  }
}

// The class name of a modal window without its namespace ("QuizAnswersDialog").
inline QString ClassName(const QWidget* w) {
  const QString name = QString::fromLatin1(w->metaObject()->className());
  return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

// A temporary folder made current for the life of the object.
class FixtureFolder {
public:
  FixtureFolder() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
  ~FixtureFolder() { QDir::setCurrent(m_previous); }
  FixtureFolder(const FixtureFolder&) = delete;
  FixtureFolder& operator=(const FixtureFolder&) = delete;

  bool IsValid() const { return m_dir.isValid(); }
  QString Path() const { return m_dir.path(); }
  QString FilePath(const QString& name) const { return m_dir.filePath(name); }

  void WriteSlot(int slot, const SaveBuilder& save) const { Write(SlotFileName(slot), save); }
  void Write(const std::string& name, const SaveBuilder& save) const {
    save.Write((m_dir.path() + QLatin1Char('/') + QString::fromStdString(name)).toStdString());
  }
  bool Remove(const std::string& name) const { return QDir(m_dir.path()).remove(QString::fromStdString(name)); }
  bool RemoveSlot(int slot) const { return Remove(SlotFileName(slot)); }

private:
  QTemporaryDir m_dir;
  QString m_previous;
};

// Delivers the events queued now and whatever they queue in turn, round after
// round of the event loop, until a round finds nothing to deliver: what a key,
// a click or a command set off without a timer has happened by then, and a
// modal window it opened has been handed to a driver. False when the events
// never stop coming.
inline bool DrainEvents() {
  class EventCounter : public QObject {
  public:
    bool eventFilter(QObject*, QEvent*) override {
      ++count;
      return false;
    }
    long count = 0;
  } counter;
  QCoreApplication::instance()->installEventFilter(&counter);
  bool drained = false;
  for (int round = 0; round < 100000 && !drained; ++round) {
    const long before = counter.count;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    drained = counter.count == before;
  }
  QCoreApplication::instance()->removeEventFilter(&counter);
  return drained;
}

// Makes a shown window the active one (keys go to it).
inline bool Activate(QWidget* w) {
  w->activateWindow();
  return QTest::qWaitForWindowActive(w);
}

// Opens a slot through the chooser, as Ctrl+O and a click on its button do.
// A shown window is made active again afterwards for the keys that follow
// (the offscreen platform does not hand activation back when a modal closes).
inline bool OpenSlot(app::MainWindow& frame, int slot) {
  int seen = 0;
  {
    WindowDriver driver([&](QWidget* w) {
      auto* chooser = qobject_cast<ui::SlotChooserDialog*>(w);
      if (chooser == nullptr) return;
      ++seen;
      chooser->slotButton(slot)->click();
    });
    if (!frame.runCommand(app::Command::Open) || seen != 1) return false;
  }
  return !frame.isVisible() || Activate(&frame);
}

// The set-up the window tests share: a fixture folder made current, slot
// saves written into it, then the main window (which reads its width file
// from there), shown and exposed or active when asked, and a slot opened
// through the chooser.
struct WindowSetup {
  enum class Show { No, Exposed, Active };
  std::vector<std::pair<int, SaveBuilder>> saves = {};
  Show show = Show::No;
  bool farewell = true;
  int openSlot = 0;  // 0: none
};

class LoadedWindow {
public:
  explicit LoadedWindow(const WindowSetup& setup) : m_saved(Write(folder, setup)) {
    if (!m_saved) return;
    if (!setup.farewell) frame.setShowFarewell(false);
    if (setup.show != WindowSetup::Show::No) {
      frame.show();
      const bool shown = setup.show == WindowSetup::Show::Active ? Activate(&frame)
                                                                 : QTest::qWaitForWindowExposed(&frame);
      if (!shown) return;
    }
    if (setup.openSlot != 0 && !OpenSlot(frame, setup.openSlot)) return;
    m_ready = true;
  }
  // Whether every step of the set-up succeeded.
  bool Ready() const { return m_ready; }

  FixtureFolder folder;

private:
  static bool Write(const FixtureFolder& folder, const WindowSetup& setup) {
    if (!folder.IsValid()) return false;
    for (const auto& [slot, save] : setup.saves) folder.WriteSlot(slot, save);
    return true;
  }
  bool m_saved;

public:
  app::MainWindow frame;

private:
  bool m_ready = false;
};

// The date text of a slot's fixture save: "2NN년 1월", whose first three bytes
// are the game year 2NN.
inline std::string FixtureDate(int slot) { return "2" + std::string(slot < 10 ? "0" : "") + std::to_string(slot) + "년 1월"; }

// A small save that tells its slot apart: its date text, and as many listed
// officers as the slot number (records 10 * slot + k), each named after it.
inline SaveBuilder SlotSave(int slot) {
  SaveBuilder save;
  save.DateText(FixtureDate(slot));
  for (int k = 0; k < slot; ++k) {
    save.Officer(10 * slot + k)
        .Name("진", std::string("슬") + std::to_string(slot) + "_" + std::to_string(k))
        .Status(2)
        .BirthYear(150 + k)
        .DebutYear(180 + k)
        .Cur({50 + k, 60, 70, 80, 90 - k})
        .Max({60 + k, 70, 80, 90, 99 - k});
  }
  return save;
}

// Makes the folder (with its parents) and writes each slot's fixture save
// into it under the slot's file name.
inline bool WriteSlotSaves(const QString& folder, const std::vector<int>& slotNumbers) {
  if (!QDir().mkpath(folder)) return false;
  for (int slot : slotNumbers) SlotSave(slot).Write(QDir(folder).filePath(QString::fromStdString(SlotFileName(slot))).toStdString());
  return true;
}

// The title a fixture slot gives after loading.
inline QString SlotTitle(int slot) {
  return QStringLiteral("Saveda%1(%2) - Velo 장수탐색기")
      .arg(slot, 2, 10, QLatin1Char('0'))
      .arg(QString::fromStdString(FixtureDate(slot)));
}

// Keeps the profile (recent-file list) of the tests in a temporary folder.
inline void UseTemporaryProfile(const QString& folder) {
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
  app::SetProfilePath(folder + QStringLiteral("/findvelo/findvelo.ini"));
}

// A row of the core's store as the window shows it.
inline QStringList DecodedRow(const TextStore& store, int row) {
  QStringList cells;
  for (int c = 0; c < TextStore::kColumns; ++c) cells << ui::fromCp949(store.GetCell(row, c));
  return cells;
}

inline QStringList ModelRow(const QAbstractItemModel* model, int row) {
  QStringList cells;
  for (int c = 0; c < model->columnCount(); ++c) cells << model->index(row, c).data().toString();
  return cells;
}

}  // namespace velo::test

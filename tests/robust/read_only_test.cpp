// The read-only promise: the real main window runs every command on a game
// folder (open, next, prev, reload, every sort, the card by double-click and
// by Enter, the search by toolbar and menu ids, catalog, quiz, About, the bar
// toggles, a dropped file, exit), and afterwards every save has the same bytes
// and modification time, nothing in the folder was opened for writing but the
// width file, and outside it only the settings file was written.
#include "about_dialog.h"
#include "dialog_support.h"
#include "farewell_dialog.h"
#include "name_search_dialog.h"
#include "officer_card_dialog.h"
#include "quiz_answers_dialog.h"
#include "slot_chooser_dialog.h"
#include "treasure_catalog_dialog.h"
#include "application.h"
#include "commands.h"
#include "main_window.h"
#include "officer_table_view.h"
#include "save_builder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#if defined(__linux__)
#include <sys/inotify.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace velo;
using namespace velo::app;

namespace {

// Everything about one entry of a folder tree that a write could change.
struct Entry {
  fs::file_type type;
  std::string bytes;  // regular files
  std::string target;  // symlinks
  long long mtimeNs = 0;
  long long ctimeNs = 0;
  unsigned mode = 0;
  bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::string, Entry>;

Snapshot Take(const fs::path& root) {
  Snapshot snap;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& p = it->path();
    struct stat st {};
    if (lstat(p.c_str(), &st) != 0) continue;
    Entry e;
    e.type = it->symlink_status().type();
    e.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    e.ctimeNs = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    e.mode = st.st_mode;
    if (e.type == fs::file_type::regular) {
      std::ifstream in(p, std::ios::binary);
      e.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else if (e.type == fs::file_type::symlink) {
      e.target = fs::read_symlink(p).string();
    }
    snap[fs::relative(p, root).string()] = std::move(e);
  }
  return snap;
}

std::set<std::string> Files(const fs::path& root) {
  std::set<std::string> out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it)
    if (!it->is_directory()) out.insert(fs::relative(it->path(), root).string());
  return out;
}

// The names, one after the other, for messages that show them.
QString Join(const std::set<std::string>& names) {
  QStringList list;
  for (const std::string& n : names) list << QString::fromStdString(n);
  return list.join(QStringLiteral(", "));
}

fs::path MakeTempDir(const char* what) {
  std::string tmpl = (fs::temp_directory_path() / (std::string("findvelo-") + what + "-XXXXXX")).string();
  if (mkdtemp(tmpl.data()) == nullptr) std::abort();
  return tmpl;
}

// Watches a folder for anything that writes: a file opened for writing and
// closed, a change of content or attributes, creation, deletion, renaming.
class WriteWatch {
public:
  explicit WriteWatch(const fs::path& dir) {
#if defined(__linux__)
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd >= 0)
      inotify_add_watch(m_fd, dir.c_str(),
                        IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                            IN_DELETE_SELF | IN_MOVE_SELF);
#else
    (void)dir;
#endif
  }
  ~WriteWatch() {
    if (m_fd >= 0) close(m_fd);
  }
  bool Works() const { return m_fd >= 0; }
  // The names that something wrote to since the last call ("." for the folder itself).
  std::set<std::string> Drain() {
    std::set<std::string> names;
#if defined(__linux__)
    alignas(inotify_event) char buf[8192];
    for (;;) {
      const ssize_t n = read(m_fd, buf, sizeof buf);
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* ev = reinterpret_cast<const inotify_event*>(buf + at);
        names.insert(ev->len > 0 ? std::string(ev->name) : std::string("."));
        at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
      }
    }
#endif
    return names;
  }

private:
  int m_fd = -1;
};

// Answers every modal window that a command opens, as a user would, and
// keeps a log of what came up.
class Operator {
public:
  Operator() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start(10);
  }
  int nextSlot = 1;         // the chooser clicks this slot's button (0: Escape)
  QString nextName;         // the name entry types this
  std::vector<QString> log;  // class names, and "message: TEXT" for message boxes
  int cardsSeen = 0;
  int treasureRowsSeen = -1;

  int Count(const QString& what) const {
    int n = 0;
    for (const QString& s : log) n += s == what ? 1 : 0;
    return n;
  }

private:
  void Poll() {
    if (m_busy) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    m_busy = true;
    Handle(modal);
    m_busy = false;
  }

  void Handle(QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      log.push_back("message: " + box->text());
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click(); else box->reject();
    } else if (auto* chooser = qobject_cast<ui::SlotChooserDialog*>(w)) {
      log.push_back("SlotChooserDialog");
      QPushButton* button = chooser->slotButton(nextSlot);
      if (button != nullptr && button->isEnabled()) button->click(); else chooser->reject();
    } else if (auto* entry = qobject_cast<ui::NameSearchDialog*>(w)) {
      log.push_back("NameSearchDialog");
      entry->nameEdit()->setText(nextName);  // typed Korean, as an input method would commit it
      entry->executeButton()->click();
    } else if (auto* card = qobject_cast<ui::OfficerCardDialog*>(w)) {
      log.push_back("OfficerCardDialog");
      ++cardsSeen;
      QTest::keyClick(card, Qt::Key_Escape);
    } else if (auto* quiz = qobject_cast<ui::QuizAnswersDialog*>(w)) {
      log.push_back("QuizAnswersDialog");
      for (int i = 0; i < quiz->questionBox()->count(); i += 7) quiz->questionBox()->setCurrentIndex(i);
      quiz->reject();
    } else if (auto* catalog = qobject_cast<ui::TreasureCatalogDialog*>(w)) {
      log.push_back("TreasureCatalogDialog");
      treasureRowsSeen = catalog->treasureList()->topLevelItemCount();
      catalog->reject();
    } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
      log.push_back(QString::fromLatin1(w->metaObject()->className()));
      dialog->reject();
    } else {
      log.push_back(QString::fromLatin1(w->metaObject()->className()));
      w->close();
    }
  }

  QTimer m_timer;
  bool m_busy = false;
};

}  // namespace

class ReadOnlyPromise : public QObject {
  Q_OBJECT

private slots:
  void everyCommandLeavesTheSavesAlone();
};

void ReadOnlyPromise::everyCommandLeavesTheSavesAlone() {
  const fs::path game = MakeTempDir("game");
  const fs::path config = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString();
  const fs::path home = qEnvironmentVariable("HOME").toStdString();
  QVERIFY(!config.empty() && fs::is_directory(config));

  // The game folder: five saves, a cut one, a slot that is a folder, and
  // files that are no saves.
  const std::vector<std::string> saves = test::WriteDemoSaves(game);
  test::SaveBuilder cut = test::FullSave(3);
  cut.Truncate(300000).Write(game / "Saveda09.s6");
  fs::create_directory(game / "Saveda04.s6");
  std::ofstream(game / "readme.txt") << "not a save\n";
  fs::create_symlink("Saveda01.s6", game / "link.s6");
  // Saves written in the past, so that a rewrite of the same bytes still shows.
  const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  for (const auto& e : fs::directory_iterator(game))
    if (e.is_regular_file()) fs::last_write_time(e.path(), past);

  const Snapshot before = Take(game);
  const std::set<std::string> homeBefore = Files(home);
  const fs::path previous = fs::current_path();
  fs::current_path(game);
  WriteWatch watch(game);

  {
    Operator op;
    Application app;
    QVERIFY(app.start(QStringLiteral("Saveda02.s6")));  // the command line's document
    MainWindow* frame = app.mainWindow();
    QObject::disconnect(frame, &MainWindow::closed, qApp, nullptr);  // the test goes on after the exit
    OfficerTableView* view = frame->findChild<OfficerTableView*>(QStringLiteral("OfficerList"));
    QVERIFY(QTest::qWaitForWindowExposed(frame));

    // Open slot 1, then step and reload.
    op.nextSlot = 1;
    QVERIFY(frame->runCommand(Command::Open));
    QCOMPARE(frame->action(Command::Reload)->isEnabled(), true);
    QVERIFY(view->model()->rowCount() > 0);
    for (int i = 0; i < 6; ++i) QVERIFY(frame->runCommand(Command::OpenNext));
    for (int i = 0; i < 7; ++i) QVERIFY(frame->runCommand(Command::OpenPrevious));
    QVERIFY(frame->runCommand(Command::Reload));
    op.nextSlot = 0;  // a chooser left with Escape
    QVERIFY(frame->runCommand(Command::Open));
    op.nextSlot = 9;  // the cut save
    QVERIFY(frame->runCommand(Command::Open));
    QCOMPARE(frame->action(Command::Reload)->isEnabled(), true);
    op.nextSlot = 3;
    QVERIFY(frame->runCommand(Command::Open));
    QVERIFY(view->model()->rowCount() > 1);

    // Every column sorted both ways by clicks on its header.
    QHeaderView* header = view->horizontalHeader();
    for (int c = 0; c < 24; ++c) {
      if (header->sectionSize(c) < 4) header->resizeSection(c, 40);
      for (int click = 0; click < 2; ++click) {
        view->scrollTo(view->model()->index(0, c));
        const QPoint at(header->sectionViewportPosition(c) + header->sectionSize(c) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
      }
    }

    // The card by double-click and by Enter on a selected row.
    const QModelIndex first = view->model()->index(0, 0);
    view->scrollTo(first);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
    view->setFocus();
    view->selectRow(1);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(op.cardsSeen, 2);

    // The search, by both ids: a name on the list, a name nobody has.
    op.nextName = view->model()->index(0, 0).data().toString();
    QVERIFY(frame->runCommand(Command::ShowSearch));
    QVERIFY(op.cardsSeen >= 3);
    op.nextName = QStringLiteral("아무도없는이름");
    QVERIFY(frame->runCommand(Command::ShowSearchFromMenu));

    // Catalog, quiz, About and the bar toggles.
    QVERIFY(frame->runCommand(Command::ShowTreasures));
    QCOMPARE(op.treasureRowsSeen, 36);
    QVERIFY(frame->runCommand(Command::ShowTreasuresFromMenu));
    QVERIFY(frame->runCommand(Command::ShowQuiz));
    QVERIFY(frame->runCommand(Command::ShowQuizFromMenu));
    QVERIFY(frame->runCommand(Command::ShowAbout));
    for (Command id : {Command::ToggleToolBar, Command::ToggleToolBar, Command::ToggleStatusBar, Command::ToggleStatusBar})
      QVERIFY(frame->runCommand(Command(id)));

    // Files dropped on the window load as Open loads; a link with another
    // name is not a save.
    QCOMPARE(frame->openDocumentFile(QString::fromStdString((game / "Saveda05.s6").string())), 0);
    QCOMPARE(frame->openDocumentFile(QStringLiteral("link.s6")), -2);

    // A column dragged wide, so that the width file has something to say; then exit.
    header->resizeSection(0, 300);
    QVERIFY(frame->runCommand(Command::Exit));
    QTRY_VERIFY(frame->isHidden());  // the exit sequence has run

    QCOMPARE(op.Count("SlotChooserDialog"), 4);
    QVERIFY(op.Count("NameSearchDialog") == 2);
    QCOMPARE(op.Count("TreasureCatalogDialog"), 2);
    QCOMPARE(op.Count("QuizAnswersDialog"), 2);
    QCOMPARE(op.Count("velo::ui::AboutDialog"), 1);
    QCOMPARE(op.Count("velo::ui::FarewellDialog"), 1);
    QVERIFY(op.Count(QStringLiteral("message: 아무도없는이름은(는) 존재하지 않습니다.")) == 1);
  }
  QCoreApplication::processEvents();
  fs::current_path(previous);

  // The saves and everything else in the folder are as they were; only the
  // width file is new.
  const Snapshot after = Take(game);
  for (const auto& [name, entry] : before) {
    const auto it = after.find(name);
    QVERIFY2(it != after.end(), ("gone: " + name).c_str());
    QVERIFY2(it->second.bytes == entry.bytes, ("bytes changed: " + name).c_str());
    QVERIFY2(it->second.mtimeNs == entry.mtimeNs, ("modification time changed: " + name).c_str());
    QVERIFY2(it->second == entry, ("changed: " + name).c_str());
  }
  std::set<std::string> added;
  for (const auto& [name, entry] : after)
    if (!before.count(name)) added.insert(name);
  QCOMPARE(Join(added), QStringLiteral("FindVelo.Zel"));
  QCOMPARE(after.at("FindVelo.Zel").bytes.size(), std::size_t{24});
  QCOMPARE(static_cast<unsigned char>(after.at("FindVelo.Zel").bytes[0]), 255);  // 300 kept as 255

  // Nothing in the folder was even opened for writing but the width file and
  // the temporary file that is renamed over it (".findvelo-" and 8 letters).
  if (watch.Works()) {
    std::set<std::string> written;
    for (const std::string& name : watch.Drain()) {
      const bool temporary = name.size() == 18 && name.rfind(".findvelo-", 0) == 0;
      written.insert(temporary ? std::string("(its temporary file)") : name);
    }
    QCOMPARE(Join(written), QStringLiteral("(its temporary file), FindVelo.Zel"));
  }

  // Outside the folder: the settings file and nothing else.
  const std::set<std::string> settings = Files(config);
  QCOMPARE(Join(settings), QStringLiteral("findvelo/findvelo.ini"));
  std::set<std::string> homeAfter = Files(home);
  for (const std::string& f : homeBefore) homeAfter.erase(f);
  QCOMPARE(Join(homeAfter), QString());  // nothing written in the home folder

  std::error_code ec;
  fs::remove_all(game, ec);
}

// The profile, the home folder and the toolkit's caches go to fresh folders
// before the application exists, so that what the program writes can be seen.
int main(int argc, char** argv) {
  const fs::path root = MakeTempDir("readonly-env");
  const fs::path home = root / "home", config = root / "config", cache = root / "cache", runtime = root / "runtime";
  for (const fs::path& p : {home, config, cache, runtime}) fs::create_directory(p);
  fs::permissions(runtime, fs::perms::owner_all);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);

  int status;
  {
    QApplication app(argc, argv);
    ReadOnlyPromise test;
    status = QTest::qExec(&test, argc, argv);
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  return status;
}

#include "read_only_test.moc"

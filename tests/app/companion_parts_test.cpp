// The window's companion parts on their own: the rows the list model shows
// through the filter,
// the filter line's keys and marks, tooltips for cut-off texts, the settings'
// defaults, and fitting a frame into the screen.
#include "elided_text_tips.h"
#include "filter_field.h"
#include "officer_list_model.h"
#include "recent_files.h"
#include "settings.h"
#include "window_fit.h"

#include "dialog_support.h"

#include "codepage.h"
#include "save_builder.h"
#include "viewing_session.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace velo;
using namespace velo::app;

namespace {


// A session showing a slot save of the officers named (surname and given
// name in one, the surname one syllable), at records 10, 20, 30, ...
class SessionOf {
public:
  explicit SessionOf(std::initializer_list<const char*> names) {
    velo::test::SaveBuilder save;
    int record = 10;
    for (const std::string name : names) {
      save.Officer(record).Name(name.substr(0, 3), name.substr(3)).Status(2);
      record += 10;
    }
    const std::string path = QFile::encodeName(m_dir.filePath(QStringLiteral("Saveda01.s6"))).toStdString();
    save.Write(path);
    m_session.open(path);
  }
  ViewingSession& session() { return m_session; }

private:
  QTemporaryDir m_dir;
  ViewingSession m_session;
};

QStringList ShownNames(const QAbstractItemModel& model) {
  QStringList names;
  for (int r = 0; r < model.rowCount(); ++r) names << model.index(r, 0).data().toString();
  return names;
}

QStringList Names(std::initializer_list<const char*> utf8) {
  QStringList out;
  for (const char* n : utf8) out << QString::fromUtf8(n);
  return out;
}

}  // namespace

class CompanionPartsTest : public QObject {
  Q_OBJECT

private slots:
  void modelShowsPassingRowsInListOrder() {
    SessionOf rows({"조운", "관우", "제갈량", "장비"});
    OfficerListModel model(rows.session());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    QVERIFY(model.setFilter(QStringLiteral("조운,제갈량")).ok());
    QCOMPARE(resets.count(), 1);
    QVERIFY(model.isFiltered());
    QCOMPARE(ShownNames(model), Names({"조운", "제갈량"}));
    QCOMPARE(model.listRow(1), 2);
    QCOMPARE(model.shownRow(2), 1);
    QCOMPARE(model.shownRow(1), -1);  // 관우 is left out
    QCOMPARE(model.shownRow(9), -1);
    QCOMPARE(model.listRow(5), -1);
    QCOMPARE(model.listRow(-1), -1);

    // A header click sorts all rows; the shown ones follow in the new order,
    // as one change of layout that carries every persistent index along with
    // its officer, and no reset.
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
    const QPersistentModelIndex zhaoYun = model.index(0, 5);
    model.clickColumn(0);  // names ascending by their bytes: 관우, 장비, 제갈량, 조운
    QCOMPARE(layouts.count(), 1);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(ShownNames(model), Names({"제갈량", "조운"}));
    QCOMPARE(model.listRow(0), 2);
    QCOMPARE(zhaoYun.row(), 1);
    QCOMPARE(zhaoYun.column(), 5);
    QCOMPARE(zhaoYun.sibling(zhaoYun.row(), 0).data().toString(), QStringLiteral("조운"));
  }

  void modelShowsEveryRowForAnEmptyOrBrokenFilter() {
    SessionOf rows({"조운", "관우"});
    OfficerListModel model(rows.session());
    model.setFilter(QStringLiteral("관우"));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.setFilter(QStringLiteral("무력>=")).code, SessionResult::BadFilter);
    QVERIFY(!model.isFiltered());
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.shownRow(1), 1);
    model.setFilter(QString());
    QCOMPARE(model.rowCount(), 2);
    model.setFilter(QStringLiteral("없는사람"));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.listRow(0), -1);
  }

  void filterFieldParsesAsTypedAndMarksABrokenLine() {
    FilterField field;
    QSignalSpy changed(&field, &FilterField::filterChanged);
    const QColor normalText = field.palette().color(QPalette::Text);
    field.insert(QStringLiteral("무력"));  // as an input method commits it
    QTest::keyClicks(&field, QStringLiteral(">="));
    QVERIFY(changed.count() >= 1);
    QVERIFY(!field.filter().isValid());
    QVERIFY(field.palette().color(QPalette::Text) != normalText);
    QVERIFY(field.toolTip().startsWith(QStringLiteral("'무력>=': 비교할 값이 없습니다")));
    QCOMPARE(field.accessibleDescription(), QStringLiteral("'무력>=': 비교할 값이 없습니다"));
    QTest::keyClicks(&field, QStringLiteral("90"));
    QVERIFY(field.filter().isValid());
    QVERIFY(!field.filter().isEmpty());
    QCOMPARE(field.palette().color(QPalette::Text), normalText);
    QCOMPARE(field.toolTip(), FilterField::syntaxHelp());
    QVERIFY(field.accessibleDescription().isEmpty());
    QVERIFY(!field.accessibleName().isEmpty());
  }

  void filterFieldKeys() {
    FilterField field;
    QSignalSpy leave(&field, &FilterField::leaveRequested);
    field.setText(QStringLiteral("양양"));
    QTest::keyClick(&field, Qt::Key_Escape);  // clears first
    QVERIFY(field.text().isEmpty());
    QVERIFY(field.filter().isEmpty());
    QCOMPARE(leave.count(), 0);
    QTest::keyClick(&field, Qt::Key_Escape);  // then goes back to the list
    QCOMPARE(leave.count(), 1);
    field.setText(QStringLiteral("양양"));
    QTest::keyClick(&field, Qt::Key_Return);
    QTest::keyClick(&field, Qt::Key_Down);
    QCOMPARE(leave.count(), 3);
    QCOMPARE(field.text(), QStringLiteral("양양"));  // leaving keeps the filter
  }

  void tipsOnlyForCutOffCellsAndHeaders() {
    QStandardItemModel model(1, COLUMN_COUNT);
    model.setHorizontalHeaderItem(7, new QStandardItem(QStringLiteral("현재능력")));
    model.setItem(0, 7, new QStandardItem(QStringLiteral("100.0")));
    model.setItem(0, 8, new QStandardItem(QStringLiteral(" 7")));
    QTableView view;
    view.setModel(&model);
    ElidedTextTips tips(&view);
    view.resize(900, 300);
    view.horizontalHeader()->resizeSection(7, 12);
    view.horizontalHeader()->resizeSection(8, 80);
    QCOMPARE(tips.cellTip(0, 7), QStringLiteral("100.0"));
    QCOMPARE(tips.cellTip(0, 8), QString());  // fits
    QCOMPARE(tips.cellTip(0, 9), QString());  // empty cell
    QCOMPARE(tips.cellTip(5, 7), QString());  // no such row
    view.horizontalHeader()->resizeSection(7, 12);
    QCOMPARE(tips.headerTip(7), QStringLiteral("현재능력"));
    view.horizontalHeader()->resizeSection(7, 200);
    QCOMPARE(tips.cellTip(0, 7), QString());
    QCOMPARE(tips.headerTip(7), QString());
    QCOMPARE(tips.headerTip(40), QString());
  }

  void settingsDefaultsAndRoundTrip() {
    QTemporaryDir profile;
    QVERIFY(profile.isValid());
    SetProfilePath(profile.filePath(QStringLiteral("findvelo.ini")));
    QCOMPARE(settings::gameFolder(), QString());
    QVERIFY(settings::autoReload());
    QVERIFY(!settings::reopenLastSlot());
    QCOMPARE(settings::lastSlot(), 0);
    QVERIFY(settings::windowGeometry().isEmpty());
    QVERIFY(settings::toolBarVisible());
    QVERIFY(settings::statusBarVisible());

    settings::setGameFolder(QStringLiteral("/게임/폴더"));
    settings::setAutoReload(false);
    settings::setReopenLastSlot(true);
    settings::setLastSlot(7);
    settings::setWindowGeometry(QByteArray("\x01\x02", 2));
    settings::setToolBarVisible(false);
    settings::setStatusBarVisible(false);
    QCOMPARE(settings::gameFolder(), QStringLiteral("/게임/폴더"));
    QVERIFY(!settings::autoReload());
    QVERIFY(settings::reopenLastSlot());
    QCOMPARE(settings::lastSlot(), 7);
    QCOMPARE(settings::windowGeometry(), QByteArray("\x01\x02", 2));
    QVERIFY(!settings::toolBarVisible());
    QVERIFY(!settings::statusBarVisible());

    settings::setLastSlot(11);  // a profile edited by hand
    QCOMPARE(settings::lastSlot(), 0);
  }

  // A FIFO where the profile should be is neither read (it would block) nor
  // replaced: the defaults hold.
  void settingsLeaveAProfileThatIsNoFileAlone() {
    QTemporaryDir profile;
    QVERIFY(profile.isValid());
    const QString path = profile.filePath(QStringLiteral("findvelo.ini"));
    QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    SetProfilePath(path);
    settings::setAutoReload(false);
    settings::setGameFolder(QStringLiteral("/x"));
    QVERIFY(settings::autoReload());
    QVERIFY(settings::gameFolder().isEmpty());
    QVERIFY(QFileInfo(path).isFile() == false);
  }

  // Profiles written by Qt's settings class (earlier versions) read the same
  // through our own reader, and ours read the same through Qt's: every value
  // type the window keeps, with the texts Qt escapes or quotes.
  void settingsReadWhatQtWroteAndBack_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("geometry");
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
    QTest::newRow("plain") << QStringLiteral("/home/player/game") << QByteArray("\x01\xd9\xd0\xcb");
    QTest::newRow("hangul and blanks") << QStringLiteral(" /게임 폴더/삼국지 ") << everyByte;
    QTest::newRow("separators") << QStringLiteral("/a,b;c=d/\"e\"/f\\g") << QByteArray("1a\0" "2b", 5);
    QTest::newRow("controls") << QStringLiteral("/x\ty\n\x01" "0") << QByteArray("@ByteArray()");
    QTest::newRow("leading at") << QStringLiteral("@home") << QByteArray();
  }
  void settingsReadWhatQtWroteAndBack() {
    QFETCH(QString, folder);
    QFETCH(QByteArray, geometry);
    QTemporaryDir profile;
    QVERIFY(profile.isValid());
    const QString path = profile.filePath(QStringLiteral("findvelo.ini"));
    SetProfilePath(path);
    {
      QSettings qt(path, QSettings::IniFormat);
      qt.setValue(QStringLiteral("Window/GameFolder"), folder);
      qt.setValue(QStringLiteral("Window/Geometry"), geometry);
      qt.setValue(QStringLiteral("Window/LastSlot"), 7);
      qt.setValue(QStringLiteral("Window/AutoReload"), false);
      qt.setValue(QStringLiteral("Window/ReopenLastSlot"), true);
      qt.setValue(QStringLiteral("Recent File List/File1"), folder + QStringLiteral("/Saveda01.s6"));
      qt.setValue(QStringLiteral("Recent File List/File2"), QStringLiteral("/b/Saveda02.s6"));
    }
    QCOMPARE(settings::gameFolder(), folder);
    QCOMPARE(settings::windowGeometry(), geometry);
    QCOMPARE(settings::lastSlot(), 7);
    QVERIFY(!settings::autoReload());
    QVERIFY(settings::reopenLastSlot());
    QCOMPARE(RecentFiles(), (QStringList{folder + QStringLiteral("/Saveda01.s6"), QStringLiteral("/b/Saveda02.s6")}));

    // Written by us (everything again), read by Qt.
    QVERIFY(QFile::remove(path));
    settings::setGameFolder(folder);
    settings::setWindowGeometry(geometry);
    settings::setLastSlot(4);
    settings::setToolBarVisible(false);
    AddToRecentFileList(QStringLiteral("/b/Saveda02.s6"));
    AddToRecentFileList(folder + QStringLiteral("/Saveda01.s6"));
    QSettings qt(path, QSettings::IniFormat);
    QCOMPARE(qt.value(QStringLiteral("Window/GameFolder")).toString(), folder);
    QCOMPARE(qt.value(QStringLiteral("Window/Geometry")).toByteArray(), geometry);
    QCOMPARE(qt.value(QStringLiteral("Window/LastSlot")).toInt(), 4);
    QCOMPARE(qt.value(QStringLiteral("Window/ToolBar")).toBool(), false);
    // The list keeps absolute names.
    QCOMPARE(qt.value(QStringLiteral("Recent File List/File1")).toString(),
             QFileInfo(folder + QStringLiteral("/Saveda01.s6")).absoluteFilePath());
    QCOMPARE(qt.value(QStringLiteral("Recent File List/File2")).toString(), QStringLiteral("/b/Saveda02.s6"));
    // No lock file and no temporary file beside it.
    QCOMPARE(QDir(profile.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("findvelo.ini")});
  }

  // A folder whose name is not UTF-8 is kept as the file system's bytes:
  // the window remembers it as the current folder, the start goes back to it.
  void settingsKeepAFolderNameThatIsNotUtf8() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SetProfilePath(dir.filePath(QStringLiteral("findvelo.ini")));
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/bad\xff\xfe";
    QVERIFY(mkdir(folder.c_str(), 0755) == 0);
    const QString before = QDir::currentPath();
    QVERIFY(chdir(folder.c_str()) == 0);
    settings::setGameFolder(QDir::currentPath());  // what the window hands over: U+FFFD in it
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(settings::gameFolderBytes(), folder);
    settings::setGameFolderBytes("/x\x80");
    QCOMPARE(settings::gameFolderBytes(), std::string("/x\x80"));
    QVERIFY(rmdir(folder.c_str()) == 0);  // a name QTemporaryDir cannot spell
  }

  // Direction overrides and line separators in a name are shown as control
  // characters are, so a name cannot pass for another or break a message.
  void printableShowsWhatWouldHideOrReorder_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString r(QChar::ReplacementCharacter);
    QTest::newRow("plain") << QStringLiteral("세이브 a.csv") << QStringLiteral("세이브 a.csv");
    QTest::newRow("control characters") << QStringLiteral("a\tb\x1b[2J\x7f") << (QStringLiteral("a") + r + "b" + r + "[2J" + r);
    QTest::newRow("C1 control") << QStringLiteral("a\u009bb") << QStringLiteral("a") + r + "b";
    QTest::newRow("right-to-left override") << QStringLiteral("evil\u202Evsc.exe") << QStringLiteral("evil") + r + "vsc.exe";
    QTest::newRow("embeddings and pop") << QStringLiteral("\u202A\u202B\u202C\u202D") << r + r + r + r;
    QTest::newRow("isolates") << QStringLiteral("\u2066a\u2067b\u2068c\u2069") << r + "a" + r + "b" + r + "c" + r;
    QTest::newRow("marks") << QStringLiteral("\u200Ex\u200F\u061C") << r + "x" + r + r;
    QTest::newRow("line and paragraph separators") << QStringLiteral("a\u2028b\u2029c") << QStringLiteral("a") + r + "b" + r + "c";
    QTest::newRow("joiners stay") << QStringLiteral("a\u200Db\u200Cc") << QStringLiteral("a\u200Db\u200Cc");
  }
  void printableShowsWhatWouldHideOrReorder() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(ui::printable(text), shown);
  }

  void fitWithin_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("fitted");
    const QRect area(0, 0, 800, 570);  // 800x600 less a 30-pixel panel
    QTest::newRow("fits already") << QRect(10, 10, 640, 480) << area << QRect(10, 10, 640, 480);
    QTest::newRow("taller than the area") << QRect(0, 0, 780, 640) << area << QRect(0, 0, 780, 570);
    QTest::newRow("bigger both ways") << QRect(50, 40, 1024, 768) << area << QRect(0, 0, 800, 570);
    QTest::newRow("beyond the right and bottom edges") << QRect(500, 400, 400, 300) << area
                                                       << QRect(400, 270, 400, 300);
    QTest::newRow("above and left of the area") << QRect(-50, -20, 300, 200) << area << QRect(0, 0, 300, 200);
    QTest::newRow("second screen's area") << QRect(0, 0, 640, 480) << QRect(1920, 24, 1280, 1000)
                                          << QRect(1920, 24, 640, 480);
    QTest::newRow("no area") << QRect(5, 5, 100, 100) << QRect() << QRect(5, 5, 100, 100);
  }
  void fitWithin() {
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QRect, fitted);
    QCOMPARE(FitWithin(frame, area), fitted);
  }
};

QTEST_MAIN(CompanionPartsTest)
#include "companion_parts_test.moc"

// What screen readers get from the main window through Qt's accessibility:
// the ability headers told apart, cells without their padding, the count's
// numbers, names for Qt's own buttons, and the status bar's messages as
// its accessible name with a name-changed event.
#include "window_test_support.h"

#include "filter_field.h"
#include "officer_list_model.h"

#include <QAccessible>
#include <algorithm>
#include <vector>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace velo;
using namespace velo::app;
using velo::test::LoadedWindow;
using velo::test::SaveBuilder;
using velo::test::U;
using velo::test::WindowDriver;
using velo::test::WindowSetup;

namespace {

// The name-changed events of the status bar while a test listens, with the
// name the status bar had then.
QList<QString>* g_statusNames = nullptr;
QObject* g_statusBar = nullptr;

void KeepEvent(QAccessibleEvent* event) {
  if (g_statusNames == nullptr || event->type() != QAccessible::NameChanged || event->object() != g_statusBar) return;
  QAccessibleInterface* face = event->accessibleInterface();
  *g_statusNames << (face != nullptr ? face->text(QAccessible::Name) : QString());
}

QString Name(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face != nullptr ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

// One officer whose abilities differ between current and maximum.
SaveBuilder OneOfficer() {
  SaveBuilder save;
  save.DateText("200년 1월");
  save.Officer(10).Name("조", "운").StyleName("자룡").Status(2).BirthYear(168).Location(30)
      .Cur({80, 63, 70, 60, 85}).Max({85, 98, 75, 65, 90});
  return save;
}

}  // namespace

class AppAccessibilityTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY(m_profile.isValid());
    velo::test::UseTemporaryProfile(m_profile.path());
    // Run on the accessibility bus (with_accessibility_bus.sh), Qt's bridge
    // to screen readers is on, and its events can be heard.
    if (qEnvironmentVariable("FINDVELO_TEST_ACCESSIBILITY_BUS") == QLatin1String("1"))
      QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 5000);
  }

  // Each header's spoken name, as the table's header cells give it.
  void headersAreToldApart_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("name") << int(COLUMN_NAME) << U("성    명") << U("성명");
    QTest::newRow("current 무력") << int(COLUMN_CUR_ABILITY + 1) << U("무력") << U("현재 무력");
    QTest::newRow("maximum 무력") << int(COLUMN_MAX_ABILITY + 1) << U("무력") << U("최고 무력");
    QTest::newRow("current 통솔") << int(COLUMN_CUR_ABILITY) << U("통솔") << U("현재 통솔");
    QTest::newRow("maximum 매력") << int(COLUMN_MAX_ABILITY + 4) << U("매력") << U("최고 매력");
    QTest::newRow("current average") << int(COLUMN_CUR_AVERAGE) << U("현재능력") << U("현재능력 평균");
    QTest::newRow("ambition") << int(COLUMN_AMBITION) << U("야망") << U("야망");
  }
  void headersAreToldApart() {
    QFETCH(int, column);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    LoadedWindow window({.saves = {{1, OneOfficer()}}, .show = WindowSetup::Show::Exposed, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    OfficerTableView* view = velo::test::ListOf(window.frame);
    QCOMPARE(view->model()->headerData(column, Qt::Horizontal).toString(), shown);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    QVERIFY(table != nullptr && table->tableInterface() != nullptr);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(0, column);
    QVERIFY(cell != nullptr && cell->tableCellInterface() != nullptr);
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    // The header cells come new and belong to the caller: Qt's cache takes
    // them here so that they are freed.
    std::vector<QAccessible::Id> ids;
    for (QAccessibleInterface* header : headers) ids.push_back(QAccessible::registerAccessibleInterface(header));
    const QString name = headers.isEmpty() ? QString() : headers[0]->text(QAccessible::Name);
    for (const QAccessible::Id id : ids) QAccessible::deleteAccessibleInterface(id);
    QCOMPARE(headers.size(), 1);
    QCOMPARE(name, spoken);
  }

  // Cells are spoken without the blanks that pad them; what is shown keeps them.
  void cellsAreSpokenWithoutPadding() {
    LoadedWindow window({.saves = {{1, OneOfficer()}}, .show = WindowSetup::Show::Exposed, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    OfficerTableView* view = velo::test::ListOf(window.frame);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    QVERIFY(table != nullptr && table->tableInterface() != nullptr);
    const int column = COLUMN_CUR_ABILITY + 1;
    const QString shown = view->model()->index(0, column).data().toString();
    QVERIFY2(shown != shown.trimmed(), qPrintable(shown));  // the list pads it
    QCOMPARE(table->tableInterface()->cellAt(0, column)->text(QAccessible::Name), QStringLiteral("63"));
    QCOMPARE(table->tableInterface()->cellAt(0, COLUMN_NAME)->text(QAccessible::Name), U("조운"));
  }

  // The count pane names its numbers; Qt's own buttons have names.
  void countAndButtonsHaveNames() {
    LoadedWindow window({.saves = {{1, OneOfficer()}}, .show = WindowSetup::Show::Exposed, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    QVERIFY2(Name(frame.findChild<QLabel*>(QStringLiteral("ShownCount"))).contains(U("1 / 1명")), qPrintable(Name(frame.findChild<QLabel*>(QStringLiteral("ShownCount")))));
    velo::test::FilterFieldOf(frame)->setText(U("신야"));
    QVERIFY2(Name(frame.findChild<QLabel*>(QStringLiteral("ShownCount"))).contains(U("0 / 1명")), qPrintable(Name(frame.findChild<QLabel*>(QStringLiteral("ShownCount")))));
    const QList<QToolButton*> clear = velo::test::FilterFieldOf(frame)->findChildren<QToolButton*>();
    QVERIFY(!clear.isEmpty());
    for (QToolButton* button : clear) QCOMPARE(Name(button), U("거르기 지우기"));
    auto* more = velo::test::ToolBarOf(frame)->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(more != nullptr);
    QVERIFY(!Name(more).isEmpty());
  }

  // Reload, export and filter messages reach readers as the status bar's
  // name: nothing may give the status bar a fixed name that hides them.
  void messagesAreAnnounced_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("heard");  // the start of the name announced, "" for nothing
    QTest::newRow("reload") << "reload" << U("게임이 저장한 화일을 다시 읽었습니다");
    QTest::newRow("export") << "export" << U("장수 1명을 내보냈습니다");
    QTest::newRow("filter error") << "filter" << U("");
  }
  void messagesAreAnnounced() {
    QFETCH(QString, what);
    QFETCH(QString, heard);
    LoadedWindow window({.saves = {{1, OneOfficer()}}, .show = WindowSetup::Show::Exposed, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    QString expected = heard;
    if (what == QLatin1String("reload")) {
      frame.reloadKeepingView();
    } else if (what == QLatin1String("export")) {
      QVERIFY(frame.exportShownRows(window.folder.FilePath(QStringLiteral("list.csv")), MainWindow::ExportFormat::Csv));
    } else if (what == QLatin1String("filter")) {
      velo::test::FilterFieldOf(frame)->setText(QStringLiteral("무력>>"));
      expected = frame.statusBar()->currentMessage();
      QVERIFY(!expected.isEmpty());
    }
    const QString now = Name(frame.statusBar());
    QVERIFY2(now.startsWith(expected), qPrintable(now));
  }

  // The same messages as events that readers hear: a name change of the
  // status bar with the message. Needs Qt's bridge to readers on.
  void messagesComeWithANameChangedEvent_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("heard");
    QTest::newRow("a reload") << "reload" << U("게임이 저장한 화일을 다시 읽었습니다");
    QTest::newRow("an export") << "export" << U("장수 1명을 내보냈습니다");
  }
  void messagesComeWithANameChangedEvent() {
    QFETCH(QString, what);
    QFETCH(QString, heard);
    if (!QAccessible::isActive()) QSKIP("Qt's bridge to screen readers is off (no accessibility bus)");
    LoadedWindow window({.saves = {{1, OneOfficer()}}, .show = WindowSetup::Show::Exposed, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    QList<QString> names;
    g_statusNames = &names;
    g_statusBar = frame.statusBar();
    QAccessible::installUpdateHandler(&KeepEvent);
    if (what == QLatin1String("reload")) {
      frame.reloadKeepingView();
    } else {
      QVERIFY(frame.exportShownRows(window.folder.FilePath(QStringLiteral("list.csv")), MainWindow::ExportFormat::Csv));
    }
    QAccessible::installUpdateHandler(nullptr);
    g_statusNames = nullptr;
    QCOMPARE(std::count_if(names.begin(), names.end(), [&](const QString& name) { return name.startsWith(heard); }), 1);
  }

private:
  QTemporaryDir m_profile;
};

QTEST_MAIN(AppAccessibilityTest)
#include "app_accessibility_test.moc"

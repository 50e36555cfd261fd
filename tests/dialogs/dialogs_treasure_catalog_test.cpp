// The treasure catalog: 36 rows from the save, or a message and an empty list.
#include "about_dialog.h"
#include "dialog_support.h"
#include "farewell_dialog.h"
#include "name_search_dialog.h"
#include "officer_card_dialog.h"
#include "quiz_answers_dialog.h"
#include "slot_chooser_dialog.h"
#include "treasure_catalog_dialog.h"
#include "modal_driver.h"
#include "save_builder.h"

#include "layout.h"
#include "treasures.h"
#include "viewing_session.h"

#include <QFile>

#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace velo::ui;
using velo::test::MessageSeen;
using velo::test::ModalDriver;
using velo::test::SaveBuilder;

namespace {

// Collects one column's text from every top-level item, in display order.
QStringList Column(const QTreeWidget* list, int column) {
  QStringList texts;
  for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(column);
  return texts;
}

// The catalog with the rows of the save at `path`; false when it cannot be read.
bool FillFrom(TreasureCatalogDialog& catalog, const std::string& path) {
  // This follows the same path the application takes: open the session, then read the treasures.
  // Either step failing makes FillFrom return false.
  velo::ViewingSession session;
  if (!session.open(path).ok()) return false;
  const velo::TreasureCatalog read = session.treasures();
  if (!read.result.ok()) return false;
  catalog.setRows(read.rows, read.headers);
  return true;
}

}  // namespace

class TreasureCatalogTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  // The path of the shared save that initTestCase writes once for every test.
  std::string m_path;

private slots:
  void initTestCase() {
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath("Saveda01.s6").toStdString();
    SaveBuilder save;
    // Officers 20 and 21 share the same name and style name but have different locations. Officer
    // 22 has no style name, so the text after its colon is empty.
    save.Officer(20).Name("가", "나").StyleName("다라").Location(0);
    save.Officer(21).Name("가", "나").StyleName("다라").Location(4);
    save.Officer(22).Name("마", "바").Location(1);
    // The two 'Z' bytes right after treasure 4's ten name bytes would show up in its name if the
    // reader ran past the field.
    save.Treasure(0, "청룡언월도", 0xFFFF)
        .Treasure(1, "적토마", 20)
        .Treasure(2, "의천검", 21)
        .Treasure(3, "손자병법", 22)
        .Treasure(4, "자웅일대검", 22)  // ten bytes, shown whole and no further
        .Bytes(velo::TreasureOffset(4) + 10, {'Z', 'Z'});
    // Treasures 5 to 35 alternate owners: odd k has no owner (0xFFFF), even k belongs to officer
    // 20.
    for (int k = 5; k < 36; ++k) save.Treasure(k, "보물", k % 2 ? 0xFFFF : 20);
    save.Write(m_path);
  }

  void listsTheThirtySixTreasures() {
    TreasureCatalogDialog catalog;
    QVERIFY(FillFrom(catalog, m_path));
    QTreeWidget* list = catalog.treasureList();
    QVERIFY(list != nullptr);
    QCOMPARE(list->columnCount(), 2);
    QVERIFY(!list->isHeaderHidden());
    QCOMPARE(list->headerItem()->text(0), fromUtf8("아이템"));
    QCOMPARE(list->headerItem()->text(1), fromUtf8("소재(소유자)"));
    // These widths are plain pixels, unlike the list's geometry, which is given in dialog units.
    QCOMPARE(list->columnWidth(0), 90);
    QCOMPARE(list->columnWidth(1), 180);
    for (int c = 0; c < 2; ++c)
      QCOMPARE(Qt::Alignment(list->headerItem()->textAlignment(c)) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    QCOMPARE(list->topLevelItemCount(), 36);
    const QStringList items = Column(list, 0), owners = Column(list, 1);
    QCOMPARE(items.mid(0, 5), QStringList({fromUtf8("청룡언월도"), fromUtf8("적토마"), fromUtf8("의천검"), fromUtf8("손자병법"), fromUtf8("자웅일대검")}));
    // Owner 0xFFFF is shown as 미발견 (not discovered). Other owners are shown as place(name:style
    // name), and a short place name keeps its padding, as in "업  ".
    QCOMPARE(owners.mid(0, 5), QStringList({fromUtf8("미발견"), fromUtf8("양평(가나:다라)"), fromUtf8("업  (가나:다라)"),
                                            fromUtf8("북평(마바:)"), fromUtf8("북평(마바:)")}));
    // Every row as the core reads it, in table order.
    std::vector<velo::TreasureRow> rows;
    // The remaining rows are checked against the core reader's own output, decoded with fromCp949.
    QVERIFY(velo::LoadTreasureRows(m_path, rows));
    for (int k = 0; k < 36; ++k) {
      QCOMPARE(items[k], fromCp949(rows[k].item));
      QCOMPARE(owners[k], fromCp949(rows[k].owner));
    }
  }

  void listIsAPlainReportList() {
    TreasureCatalogDialog catalog;
    QVERIFY(FillFrom(catalog, m_path));
    QTreeWidget* list = catalog.treasureList();
    const DialogUnits units(catalog.font());
    // With the catalog's 164 by 154 unit size, rect(7,7,148,140) leaves 7 units at the left and
    // top, 9 at the right and 7 at the bottom.
    QCOMPARE(list->geometry(), units.rect(7, 7, 148, 140));
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!list->isSortingEnabled());
    QVERIFY(!list->header()->sectionsClickable());
    QVERIFY(!list->rootIsDecorated());
    QVERIFY(!list->accessibleName().isEmpty());

    catalog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&catalog));
    const QStringList before = Column(list, 1);
    // Each header section is clicked twice, 10 pixels into it at mid-height. An unchanged owner
    // column shows that neither an ascending nor a descending sort took place.
    for (int c = 0; c < 2; ++c) {
      const QPoint at(list->header()->sectionViewportPosition(c) + 10, list->header()->height() / 2);
      QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(Column(list, 1), before);

    // Keyboard: the list takes the focus and the arrows move one row at a time.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    // Two Down presses in a single-selection list still leave exactly one row selected.
    QCOMPARE(list->selectedItems().size(), 1);
  }

  // Rewriting the file between the two fills shows that each dialog got its rows from its own
  // read, so the first keeps the old name.
  void readsTheSaveAfreshEachTime() {
    const QString path = m_dir.filePath("Saveda02.s6");
    SaveBuilder().Treasure(0, "첫째", 0xFFFF).Write(path.toStdString());
    TreasureCatalogDialog first;
    QVERIFY(FillFrom(first, path.toStdString()));
    SaveBuilder().Treasure(0, "둘째", 0xFFFF).Write(path.toStdString());
    TreasureCatalogDialog second;
    QVERIFY(FillFrom(second, path.toStdString()));
    QCOMPARE(first.treasureList()->topLevelItem(0)->text(0), fromUtf8("첫째"));
    QCOMPARE(second.treasureList()->topLevelItem(0)->text(0), fromUtf8("둘째"));
  }

  void shownModallyWithTheRows() {
    int rows = -1;
    ModalDriver driver([&](QWidget* w) {
      auto* catalog = qobject_cast<TreasureCatalogDialog*>(w);
      QVERIFY(catalog != nullptr);
      // The row count is captured inside the callback because the dialog no longer exists once
      // runTreasureCatalog returns.
      rows = catalog->treasureList()->topLevelItemCount();
      QTest::keyClick(catalog, Qt::Key_Escape);
    });
    velo::ViewingSession session;
    QVERIFY(session.open(m_path).ok());
    // Escape rejects the dialog, so runTreasureCatalog returns Rejected.
    QCOMPARE(runTreasureCatalog(session.treasures()), int(QDialog::Rejected));
    QCOMPARE(rows, 36);
  }

  // The message comes first; the dialog then opens with an empty list without columns.
  void unreadableSaveGivesMessageThenEmptyList() {
    QStringList order;
    MessageSeen seen;
    int columns = -1, rows = -1;
    bool headerHidden = false;
    ModalDriver driver([&](QWidget* w) {
      if (velo::test::TakeMessage(w, seen)) {
        order << "message";
        return;
      }
      order << "catalog";
      auto* catalog = qobject_cast<TreasureCatalogDialog*>(w);
      QVERIFY(catalog != nullptr);
      columns = catalog->treasureList()->columnCount();
      rows = catalog->treasureList()->topLevelItemCount();
      headerHidden = catalog->treasureList()->isHeaderHidden();
      // reject ends the catalog's modal loop so runTreasureCatalog can return.
      catalog->reject();
    });
    // The save shown was removed before the catalog was asked for.
    const std::string path = m_dir.filePath("Saveda06.s6").toStdString();
    // A default SaveBuilder file is enough to open. Removing it after opening makes the later
    // treasure read fail even though open succeeded.
    SaveBuilder().Write(path);
    velo::ViewingSession session;
    QVERIFY(session.open(path).ok());
    QVERIFY(QFile::remove(QString::fromStdString(path)));
    // The return value is not checked here; the order and contents of what was shown are what
    // matter.
    runTreasureCatalog(session.treasures());
    QCOMPARE(order, QStringList({"message", "catalog"}));
    QCOMPARE(seen.text, fromUtf8("자료를 읽을수가 없습니다."));
    QCOMPARE(seen.title, fromUtf8("Velo 장수 탐색기"));
    QCOMPARE(columns, 0);
    QCOMPARE(rows, 0);
    // An empty catalog has zero columns and a hidden header rather than an empty header row.
    QVERIFY(headerHidden);
  }
};

QTEST_MAIN(TreasureCatalogTest)
#include "dialogs_treasure_catalog_test.moc"

// The treasure catalog: 36 rows from the save, or a message and an empty list.
#include "dialogs.h"
#include "modal_driver.h"
#include "save_builder.h"

#include "layout.h"
#include "treasures.h"

#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace velo::ui;
using velo::test::MessageSeen;
using velo::test::ModalDriver;
using velo::test::SaveBuilder;

namespace {

// Texts of one column across all top-level rows, in row order.
QStringList Column(const QTreeWidget* list, int column) {
  QStringList texts;
  for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(column);
  return texts;
}

}  // namespace

class BomulDlgTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  // Path of the save written once in initTestCase and shared by every slot.
  std::string m_path;

private slots:
  // Officers 20 and 21 share a name and style but stand at places 0 and 4. Officer 22 has no style
  // name. Owner 0xFFFF is expected to show as unfound; the other owners are record numbers.
  void initTestCase() {
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath("Saveda01.s6").toStdString();
    SaveBuilder save;
    save.Officer(20).Name("가", "나").StyleName("다라").Location(0);
    save.Officer(21).Name("가", "나").StyleName("다라").Location(4);
    save.Officer(22).Name("마", "바").Location(1);
    // Treasure 4's name fills ten bytes, and 'Z' bytes follow right after it. The expected name
    // shows the ten bytes and nothing after them.
    save.Treasure(0, "청룡언월도", 0xFFFF)
        .Treasure(1, "적토마", 20)
        .Treasure(2, "의천검", 21)
        .Treasure(3, "손자병법", 22)
        .Treasure(4, "자웅일대검", 22)  // ten bytes, shown whole and no further
        .Bytes(velo::TreasureOffset(4) + 10, {'Z', 'Z'});
    // Treasures 5 to 35 alternate between unfound and officer 20, so all 36 rows are filled.
    for (int k = 5; k < 36; ++k) save.Treasure(k, "보물", k % 2 ? 0xFFFF : 20);
    save.Write(m_path);
  }

  void listsTheThirtySixTreasures() {
    // OnInitDialog is called directly and must report success; it fills the list.
    CBomulDlg catalog(m_path);
    QVERIFY(catalog.OnInitDialog());
    QTreeWidget* list = catalog.m_lcTreasure;
    // Control id 1031 must resolve to the same list as the member.
    QCOMPARE(catalog.GetDlgItem(1031), list);
    QCOMPARE(list->columnCount(), 2);
    QVERIFY(!list->isHeaderHidden());
    QCOMPARE(list->headerItem()->text(0), Tr("아이템"));
    QCOMPARE(list->headerItem()->text(1), Tr("소재(소유자)"));
    // Column widths are compared as given, with no conversion through dialog units.
    QCOMPARE(list->columnWidth(0), 90);
    QCOMPARE(list->columnWidth(1), 180);
    for (int c = 0; c < 2; ++c)
      QCOMPARE(Qt::Alignment(list->headerItem()->textAlignment(c)) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    QCOMPARE(list->topLevelItemCount(), 36);
    const QStringList items = Column(list, 0), owners = Column(list, 1);
    // Owners read "place(surname+given:style)". Officer 20 at place 0 gives 양평(가나:다라). Officer 22
    // has no style, so nothing follows the colon.
    QCOMPARE(items.mid(0, 5), QStringList({Tr("청룡언월도"), Tr("적토마"), Tr("의천검"), Tr("손자병법"), Tr("자웅일대검")}));
    QCOMPARE(owners.mid(0, 5), QStringList({Tr("미발견"), Tr("양평(가나:다라)"), Tr("업  (가나:다라)"),
                                            Tr("북평(마바:)"), Tr("북평(마바:)")}));
    // Every row as the core reads it, in table order.
    std::vector<velo::TreasureRow> rows;
    QVERIFY(velo::LoadTreasureRows(m_path, rows));
    for (int k = 0; k < 36; ++k) {
      QCOMPARE(items[k], FromCp949(rows[k].item));
      QCOMPARE(owners[k], FromCp949(rows[k].owner));
    }
  }

  void listIsAPlainReportList() {
    CBomulDlg catalog(m_path);
    catalog.OnInitDialog();
    QTreeWidget* list = catalog.m_lcTreasure;
    const DialogUnits units(catalog.font());
    // The list sits at 7, 7, 148 by 140 in dialog units, allows one selection at a time and cannot
    // be sorted.
    QCOMPARE(list->geometry(), units.Rect(7, 7, 148, 140));
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!list->isSortingEnabled());
    QVERIFY(!list->header()->sectionsClickable());
    QVERIFY(!list->rootIsDecorated());
    QVERIFY(!list->accessibleName().isEmpty());

    catalog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&catalog));
    // Clicking each header twice must leave the row order unchanged, since the sections do not
    // react to clicks.
    const QStringList before = Column(list, 1);
    for (int c = 0; c < 2; ++c) {
      const QPoint at(list->header()->sectionViewportPosition(c) + 10, list->header()->height() / 2);
      QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(Column(list, 1), before);

    // Keyboard: the list takes the focus and the arrows move one row at a time.
    list->setFocus();
    // Two Down presses still leave exactly one selected row.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->selectedItems().size(), 1);
  }

  // Each dialog reads the file in its own OnInitDialog. The first one, filled before the rewrite,
  // keeps the old name.
  void readsTheSaveAfreshEachTime() {
    const QString path = m_dir.filePath("Saveda02.s6");
    SaveBuilder().Treasure(0, "첫째", 0xFFFF).Write(path.toStdString());
    CBomulDlg first(path.toStdString());
    first.OnInitDialog();
    SaveBuilder().Treasure(0, "둘째", 0xFFFF).Write(path.toStdString());
    CBomulDlg second(path.toStdString());
    second.OnInitDialog();
    QCOMPARE(first.m_lcTreasure->topLevelItem(0)->text(0), Tr("첫째"));
    QCOMPARE(second.m_lcTreasure->topLevelItem(0)->text(0), Tr("둘째"));
  }

  // OnInitDialog is not called here: exec fills the list before the driver runs.
  void shownModallyWithTheRows() {
    CBomulDlg catalog(m_path);
    int rows = -1;
    ModalDriver driver([&](QWidget* w) {
      QCOMPARE(w, &catalog);
      rows = catalog.m_lcTreasure->topLevelItemCount();
      QTest::keyClick(&catalog, Qt::Key_Escape);
    });
    QCOMPARE(catalog.exec(), int(QDialog::Rejected));
    QCOMPARE(rows, 36);
  }

  // The message comes first; the dialog then opens with an empty list without columns.
  void unreadableSaveGivesMessageThenEmptyList() {
    CBomulDlg catalog(m_dir.filePath("gone.s6").toStdString());
    QStringList order;
    MessageSeen seen;
    int columns = -1, rows = -1;
    bool headerHidden = false;
    ModalDriver driver([&](QWidget* w) {
      // A message box is taken and closed here; returning lets the catalog come up next.
      if (velo::test::TakeMessage(w, seen)) {
        order << "message";
        return;
      }
      order << "catalog";
      QCOMPARE(w, &catalog);
      columns = catalog.m_lcTreasure->columnCount();
      rows = catalog.m_lcTreasure->topLevelItemCount();
      headerHidden = catalog.m_lcTreasure->isHeaderHidden();
      catalog.reject();
    });
    catalog.exec();
    QCOMPARE(order, QStringList({"message", "catalog"}));
    QCOMPARE(seen.text, Tr("자료를 읽을수가 없습니다."));
    QCOMPARE(seen.title, Tr("Velo 장수 탐색기"));
    // After the failed read the list has no columns, no rows and a hidden header.
    QCOMPARE(columns, 0);
    QCOMPARE(rows, 0);
    QVERIFY(headerHidden);
  }
};

// Creates the application and runs each slot, initTestCase first.
QTEST_MAIN(BomulDlgTest)
#include "dialogs_bomul_test.moc"

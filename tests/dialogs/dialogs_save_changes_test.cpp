// The list of what changed since the save shown before: grouped by kind, with
// the summary, the texts of the core and a tooltip on a move.
#include "dialog_support.h"
#include "save_changes_dialog.h"

#include "codepage.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QtTest>

using namespace velo::ui;
using velo::ChangeKind;
using velo::SaveChange;

namespace {

// Names are written in UTF-8 here and stored in code page 949, as the change records hold them;
// the dialog must convert them back for display.
std::string K(const char* utf8) { return velo::ToCp949(utf8); }

// Collects every column of one top-level row, so a row is compared whole, empty cells included.
QStringList Row(const QTreeWidget* list, int row) {
  QStringList texts;
  const QTreeWidgetItem* item = list->topLevelItem(row);
  for (int column = 0; column < list->columnCount(); ++column) texts << item->text(column);
  return texts;
}

QStringList U(std::initializer_list<const char*> utf8) {
  QStringList texts;
  for (const char* text : utf8) texts << QString::fromUtf8(text);
  return texts;
}

}  // namespace

class SaveChangesDialogTest : public QObject {
  Q_OBJECT

private slots:
  // The input runs Appeared, Moved, Found, Found, but the rows come out grouped Found, Moved,
  // Appeared, keeping record order within a group (600 before 601); the summary counts follow the
  // same order: 2, 1, 1.
  void groupsFoundMovedAppearedInThatOrder() {
    SaveChangesDialog dialog;
    // In record order, as the comparison gives them.
    dialog.setChanges({
        {ChangeKind::Appeared, 0, K("유비"), K("현덕"), K("미발견"), "", K("낙양")},
        {ChangeKind::Moved, 1, K("조운"), K("자룡"), K("미발견"), K("낙양"), K("장안")},
        {ChangeKind::Found, 600, K("강유"), K("백약"), K("일반"), K("낙양"), ""},
        {ChangeKind::Found, 601, K("마초"), K("맹기"), K("재야"), K("하내"), ""},
    });
    QCOMPARE(dialog.summaryLabel()->text(), QString::fromUtf8("발견 2명, 이동 1명, 등장 1명"));
    const QTreeWidget* list = dialog.changeList();
    QCOMPARE(list->headerItem()->text(4), QString::fromUtf8("이전 소재"));
    QCOMPARE(list->topLevelItemCount(), 4);
    QCOMPARE(Row(list, 0), U({"발견", "강유", "백약", "일반", "낙양", ""}));
    QCOMPARE(Row(list, 1), U({"발견", "마초", "맹기", "재야", "하내", ""}));
    QCOMPARE(Row(list, 2), U({"이동", "조운", "자룡", "미발견", "낙양", "장안"}));
    QCOMPARE(Row(list, 3), U({"등장", "유비", "현덕", "미발견", "", "낙양"}));
    // The move row's tooltip joins the previous and the new location.
    QCOMPARE(list->topLevelItem(2)->toolTip(0), QString::fromUtf8("소재: 낙양 → 장안"));
    // The first row is made current.
    QCOMPARE(list->currentItem(), list->topLevelItem(0));
  }

  // An empty change list leaves the list empty but still named, and the summary says so in words
  // instead of counts.
  void nothingChangedSaysSo() {
    SaveChangesDialog dialog;
    dialog.setChanges({});
    QCOMPARE(dialog.summaryLabel()->text(), QString::fromUtf8("지난 세이브 이후 바뀐 장수가 없습니다."));
    QCOMPARE(dialog.changeList()->topLevelItemCount(), 0);
    QCOMPARE(dialog.changeList()->accessibleName(), QString::fromUtf8("바뀐 장수 목록"));
  }
};

QTEST_MAIN(SaveChangesDialogTest)
#include "dialogs_save_changes_test.moc"

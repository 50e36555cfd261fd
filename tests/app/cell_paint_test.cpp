// The list's cells as painted from kept layouts: the same picture as Qt's
// default delegate (texts, alignment, elision, selection, focus), tooltips
// that agree with what is cut off, one layout per shown cell, and the model's
// texts following every load.
#include "window_test_support.h"

#include "cached_text_delegate.h"
#include "elided_text_tips.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtMath>

using velo::app::CachedTextDelegate;
using velo::app::ElidedTextTips;
using velo::app::MainWindow;
using velo::test::LoadedWindow;
using velo::test::SaveBuilder;
using velo::test::WindowSetup;

namespace {

// A table view that hands out the options it paints its cells with.
class TableView : public QTableView {
public:
  using QTableView::QTableView;
  QStyleOptionViewItem cellOption(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return option;
  }
};

// A small table with what the list shows: Korean and Latin texts, numbers
// with leading blanks, empty cells, texts too wide for their column, and each
// horizontal alignment.
void FillModel(QStandardItemModel& model) {
  const QStringList texts = {QStringLiteral("조조"),  QStringLiteral(" 142.8"), QStringLiteral("맹덕"),
                             QString(),              QStringLiteral("유망주"), QStringLiteral("Growth type"),
                             QStringLiteral("  12"), QStringLiteral("-3"),     QStringLiteral("양양 신야"),
                             QStringLiteral("일반"), QStringLiteral("100.0"),  QStringLiteral("하후돈")};
  const Qt::Alignment alignments[] = {Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                      Qt::AlignRight | Qt::AlignVCenter, Qt::AlignCenter, Qt::AlignCenter};
  model.setRowCount(8);
  model.setColumnCount(5);
  for (int row = 0; row < model.rowCount(); ++row) {
    for (int column = 0; column < model.columnCount(); ++column) {
      auto* item = new QStandardItem(texts[(row * 5 + column * 7) % texts.size()]);
      item->setTextAlignment(alignments[column]);
      model.setItem(row, column, item);
    }
  }
}

// Pixels that differ by more than a rounding error in any channel.
int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height() + 1;
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  int differing = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int column = 0; column < x.width(); ++column) {
      const int d = std::max({std::abs(qRed(p[column]) - qRed(q[column])),
                              std::abs(qGreen(p[column]) - qGreen(q[column])),
                              std::abs(qBlue(p[column]) - qBlue(q[column]))});
      differing += d > 24;
    }
  }
  return differing;
}

QImage Picture(QTableView& view) {
  view.viewport()->update();
  QCoreApplication::processEvents();
  return view.viewport()->grab().toImage();
}

}  // namespace

class CellPaintTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    // The list's own style on every platform the tests run on.
    QVERIFY(QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0);
  }

  void samePictureAsTheDefaultDelegate_data() {
    QTest::addColumn<QString>("setUp");
    QTest::newRow("plain") << QStringLiteral("plain");
    QTest::newRow("rows selected") << QStringLiteral("selected");
    QTest::newRow("focused current cell") << QStringLiteral("focus");
    QTest::newRow("larger font after a paint") << QStringLiteral("font");
    QTest::newRow("right to left") << QStringLiteral("rtl");
    QTest::newRow("columns resized after a paint") << QStringLiteral("resize");
    QTest::newRow("columns narrower than the margins") << QStringLiteral("narrow");
  }

  // Each case paints the same view with Qt's default delegate and with the
  // kept layouts; the two pictures must agree pixel for pixel but for
  // rounding. A text placed a pixel off, elided differently or drawn with
  // the wrong pen changes dozens of pixels.
  void samePictureAsTheDefaultDelegate() {
    QFETCH(QString, setUp);
    QStandardItemModel model;
    FillModel(model);
    TableView view;
    view.setModel(&model);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setShowGrid(false);
    view.setWordWrap(false);
    view.verticalHeader()->setVisible(false);
    view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 4);
    const int widths[] = {70, 34, 60, 14, 110};
    for (int k = 0; k < 5; ++k) view.horizontalHeader()->resizeSection(k, widths[k]);
    if (setUp == QLatin1String("rtl")) view.setLayoutDirection(Qt::RightToLeft);
    view.resize(320, 240);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    if (setUp == QLatin1String("focus")) {
      view.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&view));
      view.setFocus();
    }
    if (setUp == QLatin1String("selected") || setUp == QLatin1String("focus")) {
      view.selectionModel()->setCurrentIndex(model.index(2, 1), QItemSelectionModel::ClearAndSelect |
                                                                    QItemSelectionModel::Rows);
      view.selectionModel()->select(model.index(5, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    auto* kept = new CachedTextDelegate(&view);
    view.setItemDelegate(kept);
    Picture(view);  // lays the cells out once in the view as it started
    const long long madeFirst = kept->layoutsMade();
    QVERIFY2(madeFirst > 0, "no cell was painted from a kept layout");
    if (setUp == QLatin1String("font")) {
      QFont larger = view.font();
      larger.setPointSizeF(larger.pointSizeF() * 1.5);
      view.setFont(larger);
    }
    if (setUp == QLatin1String("narrow")) {
      view.horizontalHeader()->resizeSection(1, 0);
      view.horizontalHeader()->resizeSection(3, 4);
      view.horizontalHeader()->resizeSection(4, 7);
    }
    if (setUp == QLatin1String("resize")) {
      view.horizontalHeader()->resizeSection(1, 48);
      view.horizontalHeader()->resizeSection(4, 40);
    }
    const QImage withKept = Picture(view);
    view.setItemDelegate(new QStyledItemDelegate(&view));
    const QImage withDefault = Picture(view);
    QVERIFY(!withKept.isNull());
    const int differing = DifferingPixels(withKept, withDefault);
    QVERIFY2(differing <= 3, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
  }

  void tipsAgreeWithThePaintedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("spare");  // pixels beyond what the text needs with its margins
    for (const QString& text : {QStringLiteral(" 142.8"), QStringLiteral("하후돈"), QStringLiteral("Growth type")}) {
      for (const int spare : {-5, -1, 0, 1}) {
        QTest::addRow("%s, %+d px", qPrintable(text), spare) << text << spare;
      }
    }
  }

  // A cell shows its whole text exactly when it gets no tooltip of the cut
  // texts: around the width where the text just fits, both must agree.
  void tipsAgreeWithThePaintedText() {
    QFETCH(QString, text);
    QFETCH(int, spare);
    QStandardItemModel model(1, 1);
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    model.setItem(0, 0, item);
    TableView view;
    view.setModel(&model);
    view.setShowGrid(false);  // as the list: the grid would take a pixel of each cell
    auto* kept = new CachedTextDelegate(&view);
    view.setItemDelegate(kept);
    ElidedTextTips tips(&view);
    // Texts are rarely a whole number of pixels wide: the width that just
    // holds the text is its exact width rounded up.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int needed = qCeil(QFontMetricsF(view.font()).horizontalAdvance(text)) + 2 * margin;
    view.horizontalHeader()->resizeSection(0, needed + spare);
    const QModelIndex cell = model.index(0, 0);
    const QString shown = kept->shownText(view.cellOption(cell), cell);
    const QString tip = tips.cellTip(0, 0);
    QCOMPARE(shown == text, tip.isEmpty());
    QCOMPARE(shown == text, spare >= 0);
    if (!tip.isEmpty()) QCOMPARE(tip, text.trimmed());
    if (shown != text) QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
  }

  // After a load every shown cell is laid out at most once; a repaint with
  // nothing changed lays nothing out; a header click lays out only the texts
  // that moved into view.
  void eachShownCellIsLaidOutOnce() {
    LoadedWindow window({.saves = {{1, velo::test::FullSave(3)}}, .show = WindowSetup::Show::Exposed,
                         .farewell = false, .openSlot = 1});
    QVERIFY(window.Ready());
    auto* view = velo::test::ListOf(window.frame);
    auto* kept = qobject_cast<CachedTextDelegate*>(view->itemDelegate());
    QVERIFY(kept != nullptr);
    view->viewport()->repaint();
    const int rows = view->rowAt(view->viewport()->height() - 1) - view->rowAt(0) + 1;
    const long long visibleCells = static_cast<long long>(rows) * velo::COLUMN_COUNT;
    const long long afterLoad = kept->layoutsMade();
    QVERIFY(afterLoad > 0);
    QVERIFY2(afterLoad <= visibleCells, qPrintable(QString::number(afterLoad)));

    view->viewport()->repaint();
    QCOMPARE(kept->layoutsMade(), afterLoad);

    window.frame.clickColumn(8);
    view->viewport()->repaint();
    QVERIFY(kept->layoutsMade() - afterLoad <= visibleCells);
    QVERIFY(kept->layoutsKept() <= CachedTextDelegate::kMaxLayouts);
  }

  // The model's texts are the list's cells decoded, after loads of saves
  // whose texts differ in the same places, after a reload and after a sort.
  void textsFollowEachLoad() {
    SaveBuilder first;
    first.Officer(0).Name("조", "조").StyleName("맹덕").Status(2).Cur({90, 80, 70, 60, 50});
    first.Officer(1).Name("유", "비").StyleName("현덕").Status(2).Cur({75, 70, 78, 80, 99});
    SaveBuilder second;
    second.Officer(0).Name("손", "권").StyleName("중모").Status(2).Cur({76, 67, 80, 89, 95});
    second.Officer(1).Name("조", "조").StyleName("맹덕").Status(2).Cur({50, 60, 70, 80, 90});
    LoadedWindow window({.saves = {{1, first}, {2, second}}, .farewell = false, .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    const auto check = [&](const char* step) {
      const auto* model = velo::test::ModelOf(frame);
      QCOMPARE(model->rowCount(), velo::test::OfficerListOf(frame).rowCount());
      for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
          const QString expected = velo::ui::fromCp949(velo::test::OfficerListOf(frame).rows().GetCell(row, column));
          QVERIFY2(model->index(row, column).data().toString() == expected,
                   qPrintable(QStringLiteral("%1: row %2, column %3").arg(QLatin1String(step)).arg(row).arg(column)));
        }
      }
    };
    QCOMPARE(velo::test::OfficerListOf(frame).rowCount(), 2);
    check("first save");
    QCOMPARE(frame.loadSave("Saveda02.s6"), velo::LOAD_OK);
    check("second save");
    QCOMPARE(frame.loadSave("Saveda01.s6"), velo::LOAD_OK);
    check("first save again");
    frame.clickColumn(0);
    check("sorted by name");
    frame.reloadKeepingView();
    check("reloaded");
  }
};

QTEST_MAIN(CellPaintTest)

#include "cell_paint_test.moc"

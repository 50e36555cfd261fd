// The window's user actions that touch every row, timed with QtTest's
// benchmark macro on the offscreen platform: loading a full save into the
// list, a header click on 620 rows, the automatic reload after the game saved
// and a key typed into the filter line, each until the event loop has nothing
// left to do (layout and the repaint of the visible rows included). Each
// should stay within one frame (16 ms); load and click within a third of one. scripts/bench gives the offscreen
// screen a desktop's size, so that the window shows all 24 columns.
#include "bench_saves.h"

#include "cells.h"
#include "codepage.h"
#include "filter_field.h"
#include "main_window.h"
#include "officer_table_view.h"
#include "recent_files.h"
#include "save_watcher.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

#include <memory>

using velo::app::Command;
using velo::app::FilterField;
using velo::app::MainWindow;
using velo::app::OfficerTableView;
using velo::app::SaveWatcher;

namespace {

// Runs what the action queued (the delayed item layout, the scroll bars, the
// repaint) until the event loop would wait: what a person waits for.
void RunUntilIdle() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  QCoreApplication::sendPostedEvents();
  for (int pass = 0; pass < 100 && dispatcher->processEvents(QEventLoop::AllEvents); ++pass) {
  }
}

// Counts the paints of a widget, to show that each timed action painted.
class PaintCounter : public QObject {
public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

}  // namespace

class WindowBench : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    m_saves = std::make_unique<velo::bench::BenchSaves>();
    // The remembered settings go to the temporary folder, not the profile of
    // the person running the benchmark.
    velo::app::SetProfilePath(QString::fromStdString((m_saves->Dir() / "findvelo.ini").string()));
    m_frame = std::make_unique<MainWindow>();
    m_frame->setShowFarewell(false);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
  }

  void cleanupTestCase() {
    m_frame->runExitSequence();  // writes the width file into the temporary folder
    m_frame.reset();
    m_saves.reset();
  }

  // The window as the program starts it, built, shown and painted, against
  // an empty table under the same headers (bare-window's window): start-up
  // without the process start and the loading of Qt's libraries.
  void showMainWindow() {
    int runs = 0, painted = 0;
    QBENCHMARK {
      MainWindow frame;
      frame.setShowFarewell(false);
      PaintCounter paints(frame.findChild<OfficerTableView*>(QStringLiteral("OfficerList"))->viewport());
      frame.show();
      RunUntilIdle();
      ++runs;
      painted += paints.count > 0;
    }
    QCOMPARE(painted, runs);
  }

  void showBareTable() {
    QStringList headers;
    for (const std::string& header : velo::ColumnHeaders()) headers << QString::fromStdString(velo::Cp949ToUtf8(header));
    int runs = 0, painted = 0;
    QBENCHMARK {
      QTableWidget table(0, static_cast<int>(headers.size()));
      table.setHorizontalHeaderLabels(headers);
      table.resize(m_frame->size());
      PaintCounter paints(table.viewport());
      table.show();
      RunUntilIdle();
      ++runs;
      painted += paints.count > 0;
    }
    QCOMPARE(painted, runs);
  }

  // Open, Reload, Next and Prev all come down to this.
  void loadFullSave() {
    OfficerTableView* view = m_frame->findChild<OfficerTableView*>(QStringLiteral("OfficerList"));
    PaintCounter paints(view->viewport());
    int runs = 0;
    QBENCHMARK {
      QCOMPARE(m_frame->loadSave(velo::bench::kFullSave), 0);
      RunUntilIdle();
      ++runs;
    }
    QCOMPARE(view->model()->rowCount(), 620);
    QVERIFY2(paints.count >= runs, "a load was not painted");
    qInfo("%d loads, %d paints of the rows", runs, paints.count);
  }

  // The part of both that is Qt's own: one paint of the visible rows, with
  // nothing changed.
  void repaintRows() {
    OfficerTableView* view = m_frame->findChild<OfficerTableView*>(QStringLiteral("OfficerList"));
    QCOMPARE(m_frame->loadSave(velo::bench::kFullSave), 0);
    RunUntilIdle();
    QBENCHMARK {
      view->viewport()->repaint();
    }
    const int rows = view->rowAt(view->viewport()->height() - 1) - view->rowAt(0) + 1;
    int columns = 0;
    for (int k = 0; k < view->model()->columnCount(); ++k)
      columns += view->columnViewportPosition(k) >= 0 && view->columnViewportPosition(k) < view->viewport()->width();
    qInfo("%d rows x %d columns visible", rows, columns);
  }

  void headerClick_data() {
    QTest::addColumn<int>("column");
    QTest::newRow("text") << 0;     // 성    명
    QTest::newRow("numeric") << 8;  // 통솔
    QTest::newRow("growth") << 23;  // 성장유형
  }

  // A real click on the header section: the header's own press and release,
  // the sort of 620 rows, the repaint. Each click flips the direction, as
  // repeated clicks by a person do.
  void headerClick() {
    QFETCH(int, column);
    OfficerTableView* view = m_frame->findChild<OfficerTableView*>(QStringLiteral("OfficerList"));
    QCOMPARE(m_frame->loadSave(velo::bench::kFullSave), 0);
    view->scrollTo(view->model()->index(0, column));
    RunUntilIdle();
    QHeaderView* header = view->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QVERIFY(header->sectionSize(column) > 0 && at.x() < header->viewport()->width());
    QSignalSpy clicks(header, &QHeaderView::sectionClicked);
    PaintCounter paints(view->viewport());
    int runs = 0;
    QBENCHMARK {
      QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
      RunUntilIdle();
      ++runs;
    }
    QCOMPARE(clicks.count(), runs);
    QCOMPARE(clicks.first().first().toInt(), column);
    QVERIFY2(paints.count >= runs, "a click was not painted");
    qInfo("%d clicks, %d paints of the rows", runs, paints.count);
  }

  void autoReload_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::newRow("as loaded") << QList<int>();
    QTest::newRow("sorted twice") << QList<int>{0, 8};
  }

  // The game saved: the watcher's signal, the save read again, the header
  // clicks since the load applied again, the selection and scroll position
  // found again, the repaint. The watcher's settle time is the game's and
  // not timed here.
  void autoReload() {
    QFETCH(QList<int>, clicks);
    OfficerTableView* view = m_frame->findChild<OfficerTableView*>(QStringLiteral("OfficerList"));
    m_frame->findChild<FilterField*>(QStringLiteral("filterField"))->clear();
    QCOMPARE(m_frame->openSave(velo::bench::kFullSave), 0);
    QVERIFY(m_frame->action(Command::Reload)->isEnabled());
    for (const int column : clicks) m_frame->clickColumn(column);
    // A few officers selected, the current one in the middle of the screen.
    view->selectOnly(40);
    view->selectionModel()->select(view->model()->index(45, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->scrollTo(view->model()->index(40, 0), QAbstractItemView::PositionAtCenter);
    RunUntilIdle();
    PaintCounter paints(view->viewport());
    int runs = 0;
    QBENCHMARK {
      emit m_frame->findChild<SaveWatcher*>()->changed();
      RunUntilIdle();
      ++runs;
    }
    QCOMPARE(view->model()->rowCount(), 620);
    QCOMPARE(view->selectedRows().size(), 2);
    QVERIFY2(paints.count >= runs, "a reload was not painted");
    qInfo("%d reloads, %d paints of the rows", runs, paints.count);
  }

  void typeInFilter_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("rowsBefore");
    QTest::newRow("first key, no row left") << QString() << '1' << 620;
    QTest::newRow("narrowing a number") << QStringLiteral("무력>=5") << '0' << -1;
  }

  // A key typed into the filter line: the filter parsed, the rows that pass
  // it shown, the selection found again, the repaint. The iterations take
  // turns typing the key and Backspace, so that the list narrows and widens
  // again; both are a key typed.
  void typeInFilter() {
    QFETCH(QString, before);
    QFETCH(char, key);
    QFETCH(int, rowsBefore);
    OfficerTableView* view = m_frame->findChild<OfficerTableView*>(QStringLiteral("OfficerList"));
    FilterField* filter = m_frame->findChild<FilterField*>(QStringLiteral("filterField"));
    filter->clear();
    QCOMPARE(m_frame->loadSave(velo::bench::kFullSave), 0);
    filter->setFocus();
    filter->setText(before);
    RunUntilIdle();
    const int shownBefore = view->model()->rowCount();
    if (rowsBefore >= 0) QCOMPARE(shownBefore, rowsBefore);
    PaintCounter paints(view->viewport());
    int runs = 0;
    QBENCHMARK {
      if (runs % 2 == 0) {
        QTest::keyClick(filter, key);
      } else {
        QTest::keyClick(filter, Qt::Key_Backspace);
      }
      RunUntilIdle();
      ++runs;
    }
    QVERIFY(filter->text() == before || filter->text() == before + QLatin1Char(key));
    QVERIFY2(paints.count >= runs, "a key was not painted");
    qInfo("%d keys, %d paints of the rows; %d rows shown before the key", runs, paints.count, shownBefore);
    filter->clear();
    RunUntilIdle();
  }

private:
  std::unique_ptr<velo::bench::BenchSaves> m_saves;
  std::unique_ptr<MainWindow> m_frame;
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  WindowBench bench;
  return QTest::qExec(&bench, argc, argv);
}

#include "window_bench.moc"

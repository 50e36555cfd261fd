// The smallest window of the list's shape: an empty table under the same 24
// headers, nothing else. Start-up of the viewer is measured against it.
// With FINDVELO_QUIT_WHEN_IDLE=1 it quits as soon as its event loop is first
// idle after the window has been painted. With --quit-on-zero-timer as well,
// it quits on a zero-interval timer started before the loop instead, which
// fires before the first paint: a start-up without painting, for comparison
// with a program that quits that way.
#include "cells.h"
#include "codepage.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Quits at the first moment the event loop is about to wait after the window
// has painted once. (The loop announces that it may wait before it has looked
// at what is queued, so the first announcement alone comes before the first
// paint.)
class quitWhenIdle : public QObject {
public:
  explicit quitWhenIdle(QWidget* window) {
    window->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
      if (m_painted) QCoreApplication::quit();
    });
    // A window that is never painted must not hang a benchmark run.
    QTimer::singleShot(10000, this, [] {
      std::fputs("bare-window: no paint within 10 s\n", stderr);
      QCoreApplication::exit(3);
    });
  }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) m_painted = true;
    return false;
  }

private:
  bool m_painted = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  QStringList headers;
  for (const std::string& header : velo::ColumnHeaders()) headers << QString::fromStdString(velo::Cp949ToUtf8(header));

  QTableWidget table(0, static_cast<int>(headers.size()));
  table.setHorizontalHeaderLabels(headers);
  table.setWindowTitle(QStringLiteral("bare-window"));
  table.resize(1024, 700);
  table.show();

  std::unique_ptr<quitWhenIdle> quit;
  if (qEnvironmentVariable("FINDVELO_QUIT_WHEN_IDLE") == QLatin1String("1")) {
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-on-zero-timer")))
      QTimer::singleShot(0, &app, &QCoreApplication::quit);
    else
      quit = std::make_unique<quitWhenIdle>(&table);
  }
  return app.exec();
}

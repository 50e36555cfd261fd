// Peak memory of the viewer: the window started as the program starts it,
// then a full save loaded through the view's load path and painted, then the
// list browsed: every page of rows painted and every column's header clicked,
// which fills what the view keeps of the texts it painted. Prints the peak
// resident size (VmHWM) after each step:
//   shown <kB>
//   loaded <kB>
//   browsed <kB>
#include "application.h"
#include "main_window.h"
#include "officer_table_view.h"
#include "recent_files.h"

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// VmHWM of this process in kB, or -1 where the system does not tell.
long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

void Settle(QWidget* window) {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  window->repaint();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: findvelo-bench-memory SAVE (a slot file name in the current folder)\n", stderr);
    return 2;
  }
  const std::string save = argv[1];
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  // Remembered settings go to a temporary folder, not the profile of the
  // person running the benchmark.
  QTemporaryDir profile;
  if (!profile.isValid()) return 1;
  velo::app::SetProfilePath(profile.filePath(QStringLiteral("findvelo.ini")));
  velo::app::Application viewer;
  if (!viewer.start(QString())) return 1;
  velo::app::MainWindow* frame = viewer.mainWindow();
  frame->setShowFarewell(false);
  if (!QTest::qWaitForWindowExposed(frame)) return 1;
  Settle(frame);
  std::printf("shown %ld\n", PeakResidentKb());

  if (frame->loadSave(save) != 0) {
    std::fprintf(stderr, "findvelo-bench-memory: cannot load %s\n", save.c_str());
    return 1;
  }
  Settle(frame);
  std::printf("loaded %ld\n", PeakResidentKb());

  velo::app::OfficerTableView* view = frame->findChild<velo::app::OfficerTableView*>(QStringLiteral("OfficerList"));
  QScrollBar* rows = view->verticalScrollBar();
  for (int column = 0; column < velo::COLUMN_COUNT; ++column) {
    frame->clickColumn(column);
    Settle(frame);
  }
  for (int at = rows->minimum(); at <= rows->maximum(); at += std::max(1, rows->pageStep())) {
    rows->setValue(at);
    Settle(frame);
  }
  std::printf("browsed %ld\n", PeakResidentKb());
  std::fflush(stdout);
  frame->runExitSequence();
  return 0;
}

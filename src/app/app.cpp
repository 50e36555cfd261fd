#include "app.h"

#include "cli.h"
#include "zel_app.h"

#include <QApplication>

#include <iostream>

namespace velo::app {

int RunWindow(int argc, char** argv) {
  QApplication application(argc, argv);  // takes Qt's options out of argv
  const cli::Invocation inv = cli::ParseArgs(argc, argv, cli::QtOptions::Taken);
  if (inv.mode == cli::Mode::UsageError) {
    std::cerr << cli::UsageErrorText(inv);
    return 2;
  }
  CZelApp theApp;
  if (!theApp.InitInstance(QString::fromLocal8Bit(inv.file.c_str()))) return 1;
  if (qEnvironmentVariable("FINDVELO_QUIT_WHEN_IDLE") == QLatin1String("1")) theApp.QuitWhenIdle();
  return application.exec();
}

}  // namespace velo::app

#include "app.h"

#include "zel_app.h"

#include <QApplication>

namespace velo::app {

int RunWindow(int argc, char** argv, const std::string& file) {
  QApplication application(argc, argv);
  CZelApp theApp;
  if (!theApp.InitInstance(QString::fromLocal8Bit(file.c_str()))) return 1;
  if (qEnvironmentVariable("FINDVELO_QUIT_WHEN_IDLE") == QLatin1String("1")) theApp.QuitWhenIdle();
  return application.exec();
}

}  // namespace velo::app

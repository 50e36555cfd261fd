#include "app.h"

#include "application.h"

#include <QApplication>

namespace velo::app {

int RunWindow(int argc, char** argv, const std::string& file) {
  QApplication qtApplication(argc, argv);
  Application application;
  if (!application.start(QString::fromLocal8Bit(file.c_str()))) return 1;
  if (qEnvironmentVariable("FINDVELO_QUIT_WHEN_IDLE") == QLatin1String("1")) application.quitWhenIdle();
  return qtApplication.exec();
}

}  // namespace velo::app

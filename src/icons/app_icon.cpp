#include "app_icon.h"

namespace velo::res {

QString DesktopId() { return QStringLiteral(FINDVELO_APP_ID); }

QIcon AppIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/findvelo/icons/%1x%1/apps/" FINDVELO_APP_ID ".png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace velo::res

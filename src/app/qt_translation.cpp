#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velo::app {

bool InstallQtTranslation() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return false;
  const QString name = QStringLiteral("QtKorean");
  if (application->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly) != nullptr) return true;
  auto* translator = new QTranslator(application);
  translator->setObjectName(name);
  // The window speaks Korean whatever the desktop's language, and so do Qt's dialogs in it.
  if (!translator->load(QLocale(QLocale::Korean, QLocale::SouthKorea), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace velo::app

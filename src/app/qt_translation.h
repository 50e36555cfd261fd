// Qt's own texts (the file and folder dialogs, the standard buttons of
// message boxes, a line edit's context menu) in Korean, from the translations
// Qt installs beside itself.
#pragma once

namespace velo::app {

// Installs Qt's Korean translation on the running application, once. False
// when the translation is not installed: Qt's texts then stay English.
bool InstallQtTranslation();

}  // namespace velo::app

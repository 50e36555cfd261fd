// The status bar's lock-key panes (CAP, NUM, SCRL): lit while the key is on,
// read again twice a second where the platform tells the keys' state; each
// pane's description says on, off or unknown for a screen reader.
#pragma once

#include "lock_keys.h"

#include <QObject>

class QLabel;
class QStatusBar;
class QTimer;

namespace velo::app {

class LockKeyIndicators : public QObject {
  Q_OBJECT
public:
  // Adds the three panes to the end of `statusBar`'s permanent part.
  explicit LockKeyIndicators(QStatusBar* statusBar);

  QLabel* indicator(LockKey key) const;

private:
  void update();

  QLabel* m_panes[3] = {};
  QTimer* m_timer = nullptr;
};

}  // namespace velo::app

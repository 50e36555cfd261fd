/*
 * Builds three status-bar labels for Caps, Num and Scroll Lock and keeps each one enabled only
 * while LockKeyState reports its key on. The three constant arrays are read together by the same
 * index k, so their orders must match. Polling every 500 ms starts only when the platform reported
 * at least one key during construction; otherwise the panes are set once.
 */
#include "lock_key_indicators.h"

#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include <optional>

namespace velo::app {

namespace {
constexpr LockKey kLockKeys[3] = {LockKey::Caps, LockKey::Num, LockKey::Scroll};
constexpr const char* kLockTexts[3] = {"CAP", "NUM", "SCRL"};
constexpr const char* kLockNames[3] = {"Caps Lock", "Num Lock", "Scroll Lock"};
constexpr int kIndicatorPeriodMs = 500;
}  // namespace

LockKeyIndicators::LockKeyIndicators(QStatusBar* statusBar) : QObject(statusBar) {
  bool platformTells = false;
  for (int k = 0; k < 3; ++k) {
    auto* pane = new QLabel(QString::fromLatin1(kLockTexts[k]), statusBar);
    pane->setObjectName(QString::fromLatin1(kLockTexts[k]));
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    pane->setAccessibleName(QString::fromLatin1(kLockNames[k]));
    statusBar->addPermanentWidget(pane);
    m_panes[k] = pane;
    // One key the platform reports is enough to start polling all three.
    if (LockKeyState(kLockKeys[k]).has_value()) platformTells = true;
  }
  update();
  if (platformTells) {
    m_timer = new QTimer(this);
    m_timer->setInterval(kIndicatorPeriodMs);
    connect(m_timer, &QTimer::timeout, this, &LockKeyIndicators::update);
    m_timer->start();
  }
}

void LockKeyIndicators::update() {
  for (int k = 0; k < 3; ++k) {
    const std::optional<bool> on = LockKeyState(kLockKeys[k]);
    // An unknown state shows as a disabled pane, like off; only the accessible description tells
    // the two apart.
    const bool lit = on.value_or(false);
    m_panes[k]->setEnabled(lit);
    m_panes[k]->setAccessibleDescription(!on.has_value() ? QStringLiteral("unknown")
                                         : lit           ? QStringLiteral("on")
                                                         : QStringLiteral("off"));
  }
}

QLabel* LockKeyIndicators::indicator(LockKey key) const {
  for (int k = 0; k < 3; ++k) {
    if (kLockKeys[k] == key) return m_panes[k];
  }
  // Reached only for a key missing from kLockKeys.
  return nullptr;
}

}  // namespace velo::app

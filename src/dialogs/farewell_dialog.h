// The farewell shown at exit: the D-Day count for three seconds.
#pragma once

#include "fixed_layout_dialog.h"

class QLabel;
class QTimerEvent;

namespace velo::ui {

// Shows the count given with setDays() and closes itself on the third
// one-second tick.
class FarewellDialog : public FixedLayoutDialog {
  Q_OBJECT
public:
  static constexpr int TICK_MS = 1000;

  explicit FarewellDialog(QWidget* parent = nullptr);
  void setDays(const QString& days) { m_days = days; }
  QString days() const { return m_days; }
  QLabel* daysLabel() const { return m_daysLabel; }
  // Ticks still to come before the one that closes the dialog.
  int ticksLeft() const { return m_ticksLeft; }

  int exec() override;
  void done(int result) override;  // stops the timer with the dialog

protected:
  void timerEvent(QTimerEvent* event) override;

private:
  void stopTimer();

  QString m_days;
  QLabel* m_daysLabel = nullptr;
  int m_ticksLeft = 2;
  int m_timerId = 0;
};

}  // namespace velo::ui

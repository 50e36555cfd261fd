#include "farewell_dialog.h"

#include "dialog_support.h"

#include <QLabel>
#include <QTimerEvent>

namespace velo::ui {

FarewellDialog::FarewellDialog(QWidget* parent)
    : FixedLayoutDialog(fromUtf8("앞으로..."), QStringLiteral("Verdana"), 48, 19, 13, parent) {
  m_daysLabel = new QLabel(this);
  m_daysLabel->setTextFormat(Qt::PlainText);
  m_daysLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_daysLabel->setAccessibleDescription(fromUtf8("앞으로 남은 날"));
  place(m_daysLabel, 2, 2, 14, 8);
}

int FarewellDialog::exec() {
  m_daysLabel->setText(m_days);
  // The field holds three digits; a longer count (every count after the
  // target date has a minus and four digits) widens the field and the dialog
  // by what it lacks, so no digit is cut off.
  const int lacking = m_daysLabel->sizeHint().width() - m_daysLabel->width();
  if (lacking > 0) {
    m_daysLabel->resize(m_daysLabel->width() + lacking, m_daysLabel->height());
    setFixedSize(width() + lacking, height());
  }
  m_timerId = startTimer(TICK_MS);
  const int result = FixedLayoutDialog::exec();
  stopTimer();
  return result;
}

void FarewellDialog::stopTimer() {
  if (m_timerId) killTimer(m_timerId);
  m_timerId = 0;
}

// The timer ends with the dialog, however it was closed.
void FarewellDialog::done(int result) {
  stopTimer();
  FixedLayoutDialog::done(result);
}

void FarewellDialog::timerEvent(QTimerEvent* event) {
  if (!m_timerId || event->timerId() != m_timerId) {
    FixedLayoutDialog::timerEvent(event);
    return;
  }
  if (m_ticksLeft == 0) {
    done(0);
  } else {
    --m_ticksLeft;
  }
}

}  // namespace velo::ui

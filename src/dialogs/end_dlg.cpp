#include "dialogs.h"

#include <QLabel>
#include <QTimerEvent>

namespace velo::ui {

CEndDlg::CEndDlg(QWidget* parent) : TemplateDialog(Tr("앞으로..."), QStringLiteral("Verdana"), 48, 19, 13, parent) {
  auto* days = new QLabel(this);
  days->setTextFormat(Qt::PlainText);
  days->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  days->setAccessibleDescription(Tr("앞으로 남은 날"));
  PlaceControl(days, 1032, 2, 2, 14, 8);
}

int CEndDlg::exec() {
  if (auto* days = qobject_cast<QLabel*>(GetDlgItem(1032))) {
    days->setText(m_strDays);
    // The template's field holds three digits; a longer count (every count
    // after the target date has a minus and four digits) widens the field and
    // the dialog by what it lacks, so no digit is cut off.
    const int lacking = days->sizeHint().width() - days->width();
    if (lacking > 0) {
      days->resize(days->width() + lacking, days->height());
      setFixedSize(width() + lacking, height());
    }
  }
  m_nTimerId = startTimer(TICK_MS);
  const int result = TemplateDialog::exec();
  StopTimer();
  return result;
}

void CEndDlg::StopTimer() {
  if (m_nTimerId) killTimer(m_nTimerId);
  m_nTimerId = 0;
}

// The timer ends with the dialog, however it was closed.
void CEndDlg::done(int result) {
  StopTimer();
  TemplateDialog::done(result);
}

void CEndDlg::timerEvent(QTimerEvent* event) {
  if (!m_nTimerId || event->timerId() != m_nTimerId) {
    TemplateDialog::timerEvent(event);
    return;
  }
  if (m_nTicks == 0) {
    done(0);
  } else {
    --m_nTicks;
  }
}

}  // namespace velo::ui

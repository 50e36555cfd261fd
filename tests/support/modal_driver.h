// Drives the modal windows that code under test opens with exec(): while a
// ModalDriver lives, every modal window that comes up is handed to its
// handler, which looks at it and should close it. Nothing is left to hang.
// What happens to a window the handler leaves open is the driver's policy:
// HandAgain gives it to the handler again on the next poll (a window that a
// failed check left open, or that stays open for two seconds of handling, is
// closed by force, the latter failing the test); Close closes it at once.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace velo::test {

class ModalDriver {
public:
  using Handler = std::function<void(QWidget*)>;
  enum class LeftOpen { HandAgain, Close };

  explicit ModalDriver(Handler handler, LeftOpen leftOpen = LeftOpen::HandAgain, int pollMs = 10)
      : m_handler(std::move(handler)), m_leftOpen(leftOpen) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start(pollMs);
  }
  ~ModalDriver() { m_timer.stop(); }
  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;

  int Handled() const { return m_handled; }

private:
  void Poll() {
    if (m_busy) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    m_busy = true;
    ++m_handled;
    m_sameInARow = modal == m_last ? m_sameInARow + 1 : 1;
    m_last = modal;
    QPointer<QWidget> alive(modal);
    m_handler(modal);
    if (alive && alive->isVisible()) {
      if (m_leftOpen == LeftOpen::Close) {
        Reject(alive);
      } else if (m_sameInARow >= kMaxCallsPerWindow) {
        ForceClose(alive);
        QTest::qFail("a modal window stayed open", __FILE__, __LINE__);
      } else if (QTest::currentTestFailed()) {
        ForceClose(alive);
      }
    }
    m_busy = false;
  }

  static void Reject(QWidget* w) {
    if (auto* dialog = qobject_cast<QDialog*>(w))
      dialog->reject();
    else
      w->close();
  }

  static void ForceClose(QWidget* w) {
    if (auto* dialog = qobject_cast<QDialog*>(w))
      dialog->done(-1);
    else
      w->close();
  }

  static constexpr int kMaxCallsPerWindow = 200;

  Handler m_handler;
  LeftOpen m_leftOpen;
  QTimer m_timer;
  int m_handled = 0;
  int m_sameInARow = 0;
  QPointer<QWidget> m_last;
  bool m_busy = false;
};

// What a message box said, for checking after it was closed.
struct MessageSeen {
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons;
};

// Records a message box's texts and presses its OK button. False when `w` is
// not a message box.
inline bool TakeMessage(QWidget* w, MessageSeen& seen) {
  auto* box = qobject_cast<QMessageBox*>(w);
  if (!box) return false;
  seen.title = box->windowTitle();
  seen.text = box->text();
  seen.buttons = box->standardButtons();
  if (QAbstractButton* ok = box->button(QMessageBox::Ok))
    ok->click();
  else
    box->reject();
  return true;
}

// Geometry of a widget in its window's coordinates.
inline QRect RectInWindow(const QWidget* w) {
  return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

}  // namespace velo::test

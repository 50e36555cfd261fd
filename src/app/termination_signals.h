// SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C, the terminal or the session
// going away) delivered on the event loop, so the program can end the usual
// way instead of dying where it stands.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace velo::app {

class TerminationSignals : public QObject {
  Q_OBJECT
public:
  // Needs a QCoreApplication. Installs the handlers; a signal that arrives
  // before the event loop runs is kept until it does. One object at a time.
  explicit TerminationSignals(QObject* parent = nullptr);
  // Puts the default handlers back.
  ~TerminationSignals() override;

  // The first signal received, or 0.
  int Received() const { return m_received; }

signals:
  // Emitted once, for the first signal. A second one ends the program at once.
  void received(int signalNumber);

private:
  void readPendingSignal();

  QSocketNotifier* m_notifier = nullptr;
  int m_received = 0;
};

}  // namespace velo::app

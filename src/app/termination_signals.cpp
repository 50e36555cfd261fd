#include "termination_signals.h"

#include "regular_file.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace velo::app {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The self-pipe: the handler only writes the signal's number into it, which is
// safe inside a handler; the event loop reads it and does the real work.
int g_pipe[2] = {-1, -1};

extern "C" void ForwardSignal(int signalNumber) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(signalNumber);
  [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
  errno = saved;
}

void SetHandler(int signalNumber, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // None of the others may cut the handler short.
  for (const int s : kSignals) sigaddset(&action.sa_mask, s);
  action.sa_flags = SA_RESTART;
  ::sigaction(signalNumber, &action, nullptr);
}

// The second signal: the program ends at once, as the default handler would
// end it, but not before a file it is replacing has lost its temporary copy.
extern "C" void LeaveNow(int signalNumber) {
  RemoveUnfinishedTemporaryFile();
  for (const int s : kSignals) SetHandler(s, SIG_DFL);
  ::raise(signalNumber);  // delivered as soon as the handler returns
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    g_pipe[0] = g_pipe[1] = -1;
    return;  // the default handlers stay: the program ends as it did before
  }
  m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPendingSignal);
  for (const int s : kSignals) SetHandler(s, ForwardSignal);
}

TerminationSignals::~TerminationSignals() {
  if (g_pipe[0] < 0) return;
  for (const int s : kSignals) SetHandler(s, SIG_DFL);
  delete m_notifier;
  ::close(g_pipe[0]);
  ::close(g_pipe[1]);
  g_pipe[0] = g_pipe[1] = -1;
}

void TerminationSignals::readPendingSignal() {
  unsigned char byte = 0;
  while (::read(g_pipe[0], &byte, 1) == 1) {
    if (m_received != 0) continue;
    m_received = byte;
    // Whoever sends another one wants the program gone now.
    for (const int s : kSignals) SetHandler(s, LeaveNow);
    emit received(m_received);
  }
}

}  // namespace velo::app

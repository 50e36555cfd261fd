// The lock keys as the display server tells them, on a private virtual X
// server (Xvfb) this program starts for itself.
//
// Run with QT_QPA_PLATFORM=xcb: the keyboard's locks are switched on the
// server through XKB and the lock key state and the main window's CAP/NUM/SCRL
// panes must follow. Run with QT_QPA_PLATFORM=offscreen: the same server runs
// with Caps Lock on and DISPLAY pointing at it, and nothing may be read from
// it, since the window does not live there; the state comes from the LEDs
// the system shows.
//
// A build without Xlib/XKB skips the X11 run (exit code 77); a build with it
// fails when Xvfb cannot be started.

#include "display_lock_keys.h"
#include "lock_keys.h"
#include "window_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#if defined(FINDVELO_HAVE_X11)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QStandardPaths>

#include <cerrno>
#include <chrono>
#include <thread>
// Xlib's macros (None, Bool, Status) clash with Qt's names: its headers come last.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

using namespace velo;
using namespace velo::app;
using velo::test::LoadedWindow;
using velo::test::WindowSetup;

namespace {

// What the test run is asked to check, from QT_QPA_PLATFORM.
enum class Run { X11, NotX11 };

struct Locks {
  bool caps = false;
  bool num = false;
  bool scroll = false;
};

const char* KeyName(LockKey key) {
  return key == LockKey::Caps ? "Caps Lock" : key == LockKey::Num ? "Num Lock" : "Scroll Lock";
}

constexpr LockKey kKeys[3] = {LockKey::Caps, LockKey::Num, LockKey::Scroll};

#if defined(FINDVELO_HAVE_X11)

std::optional<bool> Expected(const Locks& locks, LockKey key) {
  return key == LockKey::Caps ? locks.caps : key == LockKey::Num ? locks.num : locks.scroll;
}

// A private Xvfb on a display number it picks itself (-displayfd), ended when
// this object goes and also when this process dies (parent-death signal), so
// a crash or a timeout leaves no server behind.
class VirtualDisplay {
public:
  VirtualDisplay() = default;
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay() { stop(); }

  // Starts the server and waits for it to take connections; an empty result
  // on success, otherwise what went wrong.
  std::string start() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) return "Xvfb is not installed (Debian package xvfb; scripts/setup-debian installs it)";
    char logName[] = "/tmp/xvfb-log-XXXXXX";
    const int log = mkstemp(logName);
    if (log < 0) return "cannot create the server's log file";
    unlink(logName);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
      close(log);
      return "cannot create a pipe";
    }
    const std::string path = program.toStdString();
    const std::string displayFd = std::to_string(fds[1]);
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid < 0) {
      close(log);
      close(fds[0]);
      close(fds[1]);
      return "cannot fork";
    }
    if (m_pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (getppid() != parent) _exit(1);
      // The end the server writes its display number to stays open across exec.
      fcntl(fds[1], F_SETFD, 0);
      dup2(log, STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
      execl(path.c_str(), "Xvfb", "-displayfd", displayFd.c_str(), "-nolisten", "tcp", "-screen", "0",
            "640x480x24", "-terminate", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    std::string error = readDisplayNumber(fds[0], &number);
    close(fds[0]);
    if (error.empty() && number.empty()) error = "Xvfb gave no display number";
    if (!error.empty()) {
      stop();
      error += "; its output:\n" + readAll(log);
      close(log);
      return error;
    }
    close(log);
    m_display = ":" + number;
    return {};
  }

  // Ends the server: a polite signal, then a hard one after a short wait.
  void stop() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    for (int waited = 0; waited < 50; ++waited) {
      if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
        m_pid = 0;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = 0;
  }

  const std::string& display() const { return m_display; }

private:
  // The server writes its display number and a newline once it listens.
  static std::string readDisplayNumber(int fd, std::string* number) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return "Xvfb did not start within 20 seconds";
      pollfd p{fd, POLLIN, 0};
      const int ready = poll(&p, 1, static_cast<int>(left.count()));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) continue;
      char c = 0;
      const ssize_t n = read(fd, &c, 1);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return number->empty() ? "Xvfb exited before it listened" : "";
      if (c == '\n') return {};
      if (c < '0' || c > '9' || number->size() > 8) return "Xvfb wrote no display number";
      number->push_back(c);
    }
  }

  static std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    lseek(fd, 0, SEEK_SET);
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) > 0 && text.size() < 64 * 1024) text.append(buffer, n);
    return text;
  }

  pid_t m_pid = 0;
  std::string m_display;
};

// A connection of its own to the server, as another program on the same
// keyboard would have: it switches the locks the window is to show.
class KeyboardControl {
public:
  KeyboardControl() : m_display(XOpenDisplay(nullptr)) {
    if (m_display == nullptr) return;
    int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(m_display, &opcode, &event, &error, &major, &minor)) return;
    // Num Lock locks the virtual modifier "NumLock", whose real modifier
    // depends on the keymap.
    XkbDescPtr keyboard = XkbGetMap(m_display, XkbVirtualModsMask, XkbUseCoreKbd);
    if (keyboard == nullptr) return;
    if (XkbGetNames(m_display, XkbVirtualModNamesMask, keyboard) == Success) {
      const Atom numLock = XInternAtom(m_display, "NumLock", False);
      for (int i = 0; i < XkbNumVirtualMods; ++i) {
        if (keyboard->names->vmods[i] == numLock) XkbVirtualModsToReal(keyboard, 1u << i, &m_numLockMask);
      }
    }
    XkbFreeKeyboard(keyboard, 0, True);
  }
  ~KeyboardControl() {
    if (m_display != nullptr) XCloseDisplay(m_display);
  }
  KeyboardControl(const KeyboardControl&) = delete;
  KeyboardControl& operator=(const KeyboardControl&) = delete;

  bool isValid() const { return m_display != nullptr && m_numLockMask != 0; }

  // Locks and unlocks Caps Lock and Num Lock as their keys do; Scroll Lock
  // binds no modifier in the usual keymaps, so its indicator is set directly.
  // Returns once the server has done it.
  bool set(const Locks& locks) {
    const unsigned affect = LockMask | m_numLockMask;
    const unsigned values = (locks.caps ? LockMask : 0u) | (locks.num ? m_numLockMask : 0u);
    if (!XkbLockModifiers(m_display, XkbUseCoreKbd, affect, values)) return false;
    const Atom scroll = XInternAtom(m_display, "Scroll Lock", False);
    if (!XkbSetNamedIndicator(m_display, scroll, True, locks.scroll ? True : False, False, nullptr)) return false;
    XSync(m_display, False);
    return true;
  }

private:
  Display* m_display;
  unsigned m_numLockMask = 0;
};

#endif  // FINDVELO_HAVE_X11

}  // namespace

Q_DECLARE_METATYPE(Locks)

class DisplayLockKeysTest : public QObject {
  Q_OBJECT

public:
  explicit DisplayLockKeysTest(Run run) : m_run(run) {}

private slots:
  void initTestCase() {
    QVERIFY(m_profile.isValid());
    velo::test::UseTemporaryProfile(m_profile.path());
    const bool x11 = QGuiApplication::platformName() == QStringLiteral("xcb");
    QCOMPARE(x11, m_run == Run::X11);
#if defined(FINDVELO_HAVE_X11)
    QVERIFY2(m_keyboard.isValid(), "no XKB connection to the test's X server, or no NumLock modifier in its keymap");
#endif
  }

  void cleanup() {
#if defined(FINDVELO_HAVE_X11)
    // Caps Lock stays on for the run without X11: it must not show there.
    QVERIFY(m_keyboard.set(m_run == Run::X11 ? Locks{} : Locks{.caps = true}));
#endif
  }

  // ------------------------------------------------------------ on X11

  void followsServer_data() { lockTable(); }
  void followsServer() {
    if (m_run != Run::X11) QSKIP("checked in the X11 run");
#if defined(FINDVELO_HAVE_X11)
    QFETCH(Locks, locks);
    QVERIFY(m_keyboard.set(locks));
    for (LockKey key : kKeys) {
      // At once: the state is asked for, not remembered.
      QVERIFY2(DisplayLockKeyState(key) == Expected(locks, key), KeyName(key));
      QVERIFY2(LockKeyState(key) == Expected(locks, key), KeyName(key));
    }
#endif
  }

  // A switch back and forth between two states: each key's state goes both
  // ways, and the server's change reaches the panes of a shown window.
  void panesFollowServer_data() {
    QTest::addColumn<Locks>("before");
    QTest::addColumn<Locks>("after");
    QTest::newRow("all off, then all on") << Locks{} << Locks{true, true, true};
    QTest::newRow("all on, then all off") << Locks{true, true, true} << Locks{};
    QTest::newRow("caps and scroll, then num only") << Locks{.caps = true, .scroll = true} << Locks{.num = true};
  }
  void panesFollowServer() {
    if (m_run != Run::X11) QSKIP("checked in the X11 run");
#if defined(FINDVELO_HAVE_X11)
    QFETCH(Locks, before);
    QFETCH(Locks, after);
    QVERIFY(m_keyboard.set(before));
    LoadedWindow window({.show = WindowSetup::Show::Exposed, .farewell = false});
    QVERIFY(window.Ready());
    // As the window comes up.
    for (LockKey key : kKeys) {
      QLabel* pane = velo::test::LockPaneOf(window.frame, key);
      QVERIFY(pane != nullptr);
      QVERIFY2(pane->isEnabled() == *Expected(before, key), KeyName(key));
      QCOMPARE(pane->accessibleDescription(), OnOff(*Expected(before, key)));
    }
    // After a change made elsewhere, without a key reaching the window.
    QVERIFY(m_keyboard.set(after));
    for (LockKey key : kKeys) {
      QLabel* pane = velo::test::LockPaneOf(window.frame, key);
      QTRY_VERIFY2_WITH_TIMEOUT(pane->isEnabled() == *Expected(after, key), KeyName(key), 3000);
      QCOMPARE(pane->accessibleDescription(), OnOff(*Expected(after, key)));
    }
#endif
  }

  // ------------------------------------------------------------ elsewhere

  // Not on X11 (here: offscreen, with DISPLAY naming a live server whose Caps
  // Lock is on): the display server tells nothing, and the state is the
  // system's LEDs' alone.
  void notX11DisplayTellsNothing() {
    if (m_run != Run::NotX11) QSKIP("checked in the run without X11");
#if defined(FINDVELO_HAVE_X11)
    QVERIFY(m_keyboard.set({.caps = true}));
#endif
    for (LockKey key : kKeys) QVERIFY2(!DisplayLockKeyState(key).has_value(), KeyName(key));
    if (!SystemShowsLeds()) {
      for (LockKey key : kKeys) QVERIFY2(!LockKeyState(key).has_value(), KeyName(key));
      LoadedWindow window({.show = WindowSetup::Show::Exposed, .farewell = false});
      QVERIFY(window.Ready());
      for (LockKey key : kKeys) {
        QLabel* pane = velo::test::LockPaneOf(window.frame, key);
        QVERIFY2(!pane->isEnabled(), KeyName(key));
        QCOMPARE(pane->accessibleDescription(), QStringLiteral("unknown"));
      }
    } else {
      // A machine with keyboard LEDs: Caps Lock shows as they do, which the
      // server's state (on) need not match; the state must at least be known.
      for (LockKey key : kKeys) {
        if (LedFiles(key)) QVERIFY2(LockKeyState(key).has_value(), KeyName(key));
      }
    }
  }

private:
  static void lockTable() {
    QTest::addColumn<Locks>("locks");
    QTest::newRow("none") << Locks{};
    QTest::newRow("caps") << Locks{.caps = true};
    QTest::newRow("num") << Locks{.num = true};
    QTest::newRow("scroll") << Locks{.scroll = true};
    QTest::newRow("caps and num") << Locks{.caps = true, .num = true};
    QTest::newRow("all") << Locks{true, true, true};
    QTest::newRow("none again") << Locks{};
  }

  static QString OnOff(bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); }

  // Whether the system shows a keyboard LED for the key.
  static bool LedFiles(LockKey key) {
    const QString suffix = key == LockKey::Caps ? QStringLiteral("::capslock")
                           : key == LockKey::Num ? QStringLiteral("::numlock")
                                                 : QStringLiteral("::scrolllock");
    return !QDir(QStringLiteral("/sys/class/leds"))
                .entryList({QStringLiteral("*") + suffix}, QDir::Dirs | QDir::System)
                .isEmpty();
  }
  static bool SystemShowsLeds() {
    for (LockKey key : kKeys) {
      if (LedFiles(key)) return true;
    }
    return false;
  }

  Run m_run;
  QTemporaryDir m_profile;
#if defined(FINDVELO_HAVE_X11)
  KeyboardControl m_keyboard;
#endif
};

int main(int argc, char** argv) {
  const Run run = qgetenv("QT_QPA_PLATFORM") == "xcb" ? Run::X11 : Run::NotX11;
#if defined(FINDVELO_HAVE_X11)
  // Both runs need the server: the X11 run draws on it, the other one must
  // ignore it although DISPLAY names it.
  VirtualDisplay server;
  if (const std::string error = server.start(); !error.empty()) {
    std::fprintf(stderr, "FAIL: cannot start a virtual X server: %s\n", error.c_str());
    return 1;
  }
  setenv("DISPLAY", server.display().c_str(), 1);
  unsetenv("XAUTHORITY");
  // A window on this display talks to no session bus (accessibility, tray):
  // not to the one of the person running the test, and there is none in CI.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus", 1);
#else
  if (run == Run::X11) {
    std::fprintf(stderr, "SKIP: built without Xlib/XKB (libx11-dev): the display server is not asked\n");
    return 77;  // CTest's SKIP_RETURN_CODE
  }
#endif
  int result = 0;
  {
    QApplication app(argc, argv);
    DisplayLockKeysTest test(run);
    result = QTest::qExec(&test, argc, argv);
  }
  return result;
}

#include "display_lock_keys_test.moc"

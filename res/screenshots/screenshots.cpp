// Renders the viewer's windows into PNG files for the documentation:
//   findvelo-screenshots OUTDIR GAME_FOLDER [--dark] [--suffix TEXT]
// GAME_FOLDER holds demo slot files; slot 2 is opened through the slot chooser
// as a person would. Every picture is the real window (QWidget::grab) with a
// plain caption bar added above it, since an offscreen window has no frame.
// Run with QT_QPA_PLATFORM=offscreen; QT_SCALE_FACTOR=2 gives the 2x pictures.
#include "app_icon.h"
#include "cells.h"
#include "application.h"
#include "commands.h"
#include "farewell_dialog.h"
#include "filter_field.h"
#include "main_window.h"
#include "name_search_dialog.h"
#include "officer_card.h"
#include "officer_list_model.h"
#include "officer_table_view.h"
#include "layout.h"
#include "quiz_answers_dialog.h"
#include "slot_chooser_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

QString g_outDir;
QString g_suffix;
int g_failures = 0;

void Fail(const QString& what) {
  std::fprintf(stderr, "findvelo-screenshots: %s\n", qPrintable(what));
  ++g_failures;
}

// A dark palette as desktops give it, for checking that every text stays readable.
QPalette DarkPalette() {
  QPalette p;
  const QColor window(0x2b, 0x2b, 0x2e), base(0x1e, 0x1e, 0x21), text(0xe8, 0xe8, 0xe8);
  const QColor disabledText(0x80, 0x80, 0x84), highlight(0x3d, 0x6f, 0xb4);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::ToolTipBase, base);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::PlaceholderText, disabledText);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, Qt::red);
  p.setColor(QPalette::Light, window.lighter(150));
  p.setColor(QPalette::Midlight, window.lighter(125));
  p.setColor(QPalette::Mid, window.darker(120));
  p.setColor(QPalette::Dark, window.darker(150));
  p.setColor(QPalette::Shadow, Qt::black);
  p.setColor(QPalette::Highlight, highlight);
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Link, highlight.lighter(140));
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    p.setColor(QPalette::Disabled, role, disabledText);
  }
  p.setColor(QPalette::Disabled, QPalette::Light, window);
  return p;
}

// The window's picture under a caption bar with its icon and title, saved as
// OUTDIR/NAME[SUFFIX].png at the device's pixel ratio.
void Save(QWidget* window, const QString& name) {
  QApplication::processEvents();
  const QPixmap body = window->grab();
  const qreal dpr = body.devicePixelRatio();
  const QSize size = body.deviceIndependentSize().toSize();
  const QFont font = QApplication::font();
  const int bar = QFontMetrics(font).height() + 12;

  QPixmap shot(QSize(size.width(), size.height() + bar + 1) * dpr);
  shot.setDevicePixelRatio(dpr);
  const QPalette palette = QApplication::palette();
  shot.fill(palette.color(QPalette::Window));
  QPainter p(&shot);
  p.fillRect(QRect(0, 0, size.width(), bar), palette.color(QPalette::Window).darker(115));
  p.setPen(palette.color(QPalette::Mid));
  p.drawLine(0, bar, size.width(), bar);
  const QIcon icon = window->windowIcon().isNull() ? velo::res::AppIcon() : window->windowIcon();
  const int iconSize = bar - 8;
  icon.paint(&p, QRect(4, 4, iconSize, iconSize));
  p.setFont(font);
  p.setPen(palette.color(QPalette::WindowText));
  p.drawText(QRect(iconSize + 10, 0, size.width() - iconSize - 14, bar), Qt::AlignVCenter | Qt::AlignLeft,
             window->windowTitle());
  p.drawPixmap(0, bar + 1, body);
  p.end();

  const QString path = QStringLiteral("%1/%2%3.png").arg(g_outDir, name, g_suffix);
  if (!shot.save(path, "PNG")) Fail(QStringLiteral("cannot write %1").arg(path));
  std::printf("%s\n", qPrintable(path));
}

// Runs `open`, which shows a modal window with exec(); once it is up,
// `prepare` sets it up, its picture is taken and `finish` closes it (by
// default it is rejected).
void WithModal(const QString& name, const std::function<void()>& open,
               const std::function<void(QWidget*)>& prepare = {},
               const std::function<void(QWidget*)>& finish = {}) {
  bool seen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (seen || modal == nullptr || !modal->isVisible()) return;
    seen = true;
    poll.stop();
    if (prepare) prepare(modal);
    Save(modal, name);
    QPointer<QWidget> alive(modal);
    if (finish) finish(modal);
    if (alive && alive->isVisible()) {
      if (auto* dialog = qobject_cast<QDialog*>(alive.data())) dialog->reject();
      else alive->close();
    }
  });
  poll.start(20);
  open();
  if (!seen) Fail(QStringLiteral("%1: no window came up").arg(name));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: findvelo-screenshots OUTDIR GAME_FOLDER [--dark] [--suffix TEXT]\n");
    return 2;
  }
  g_outDir = QDir(args[1]).absolutePath();
  const bool dark = args.contains(QStringLiteral("--dark"));
  const int suffixAt = args.indexOf(QStringLiteral("--suffix"));
  if (suffixAt > 0 && suffixAt + 1 < args.size()) g_suffix = args[suffixAt + 1];
  if (!QDir().mkpath(g_outDir) || !QDir::setCurrent(args[2])) {
    std::fprintf(stderr, "findvelo-screenshots: cannot use %s or %s\n", qPrintable(args[1]), qPrintable(args[2]));
    return 2;
  }

  // The same look on every machine: Qt's own style, and the palette asked for.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(dark ? DarkPalette() : QApplication::style()->standardPalette());

  using namespace velo::app;
  Application viewer;
  if (!viewer.start(QString())) return 1;
  MainWindow* frame = viewer.mainWindow();
  frame->setShowFarewell(false);
  // The window first fits the offscreen screen (800 by 600); the pictures
  // show it wider, as on a common screen.
  QApplication::processEvents();
  frame->resize(1040, 560);
  QApplication::processEvents();

  // Open: the slot chooser, then slot 2. The demo saves lie in a scratch
  // folder; the picture names a folder as a player's would be named.
  const auto plainFolder = [](QWidget* w) {
    auto* chooser = qobject_cast<velo::ui::SlotChooserDialog*>(w);
    if (chooser && chooser->folderLine()) chooser->folderLine()->setText(QStringLiteral("/home/player/game"));
  };
  WithModal(QStringLiteral("chooser"), [&] { frame->runCommand(Command::Open); }, plainFolder, [](QWidget* w) {
    auto* chooser = qobject_cast<velo::ui::SlotChooserDialog*>(w);
    if (chooser && chooser->slotButton(2)) chooser->slotButton(2)->click();
  });
  OfficerTableView* view = frame->findChild<OfficerTableView*>(QStringLiteral("OfficerList"));
  if (view->model()->rowCount() == 0) Fail(QStringLiteral("slot 2 did not load"));

  // The list sorted by the highest maximum 무력, from its top, third row
  // selected. (The click keeps the officer who was current at the height he
  // had, which would hide the two rows sorted above him.)
  frame->clickColumn(15);
  view->selectRow(2);
  view->scrollToTop();
  view->setFocus();
  Save(frame, QStringLiteral("main-window"));

  // The filter line answering "whose maximum 무력 is 90 or more".
  frame->findChild<FilterField*>(QStringLiteral("filterField"))->setText(QStringLiteral("최고무력>=90"));
  view->selectRow(0);
  view->setFocus();
  Save(frame, QStringLiteral("filter"));
  frame->findChild<FilterField*>(QStringLiteral("filterField"))->clear();

  WithModal(QStringLiteral("card"), [&] { frame->openCard(2); });
  WithModal(QStringLiteral("catalog"), [&] { frame->runCommand(Command::ShowTreasures); });
  WithModal(QStringLiteral("quiz"), [&] { frame->runCommand(Command::ShowQuiz); }, [](QWidget* w) {
    if (auto* quiz = qobject_cast<velo::ui::QuizAnswersDialog*>(w)) quiz->questionBox()->setCurrentIndex(1);
  });
  WithModal(QStringLiteral("search"), [&] { frame->runCommand(Command::ShowSearch); }, [&](QWidget* w) {
    if (auto* search = qobject_cast<velo::ui::NameSearchDialog*>(w)) {
      search->nameEdit()->setText(view->model()->data(view->model()->index(0, 0)).toString().remove(u' '));
    }
  });
  WithModal(QStringLiteral("about"), [&] { frame->runCommand(Command::ShowAbout); });
  WithModal(QStringLiteral("farewell"), [] {
    velo::ui::FarewellDialog farewell;
    farewell.setDays(QString::fromStdString(velo::FormatInt(velo::GetDDay(), 3)));  // what closing shows today
    farewell.exec();
  });

  // What changed: the game saves slot 2 again, with the officer of the first
  // row (one the player watches) moved, the one of the second row found and one more undiscovered;
  // the window reloads it as it does after the game saves, marks the rows
  // and sums it up in the status bar.
  {
    const velo::OfficerList& list = qobject_cast<OfficerListModel*>(view->model())->session().list();
    QFile file(QString::fromStdString(list.path()));
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    file.close();
    if (bytes.size() < velo::OfficerOffset(velo::OFFICER_COUNT) || list.rowCount() < 3) {
      Fail(QStringLiteral("slot 2 cannot be changed"));
    } else {
      const auto at = [&](int record, long field) -> char& { return bytes[int(velo::OfficerOffset(record) + field)]; };
      char& place = at(list.record(0), velo::OFF_LOCATION);
      place = char((static_cast<unsigned char>(place) + 7) % 40);
      at(list.record(1), velo::OFF_STATUS) = 0;
      for (int record = 0; record < velo::SKIP_FIRST; ++record) {
        if (at(record, velo::OFF_STATUS) != velo::STATUS_UNDISCOVERED) {
          at(record, velo::OFF_STATUS) = char(velo::STATUS_UNDISCOVERED);
          break;
        }
      }
      if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) Fail(QStringLiteral("cannot rewrite slot 2"));
      file.close();
      // The officer of the first row is one the player watches.
      view->selectRow(0);
      frame->runCommand(Command::ToggleWatch);
      frame->reloadKeepingView();
      view->selectRow(3);  // the marked rows keep their own colours
      view->scrollToTop();
      view->setFocus();
      Save(frame, QStringLiteral("changes"));
      WithModal(QStringLiteral("changes-dialog"), [&] { frame->runCommand(Command::ShowChanges); });
    }
  }

  frame->close();
  return g_failures == 0 ? 0 : 1;
}

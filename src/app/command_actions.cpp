#include "command_actions.h"

#include "dialog_support.h"
#include "icons.h"
#include "lock_key_indicators.h"
#include "messages.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

#include <string_view>

namespace velo::app {

CommandActions::CommandActions(QMainWindow* window, QWidget* list, QStyle* menuStyle) : QObject(window) {
  createActions(window, list);
  createMenus(window, menuStyle);
  createToolBar(window);
  createStatusBar(window);
}

void CommandActions::createActions(QMainWindow* window, QWidget* list) {
  for (const CommandInfo& command : Commands) {
    auto* action = new QAction(window);
    const QString tip = ToolTipText(command);
    if (command.menuLabel != nullptr) {
      // The whole label, accelerator text after the tab included: menus show
      // the part after the tab as the key, whether or not the item has one.
      action->setText(QString::fromUtf8(command.menuLabel));
    } else {
      action->setText(tip);
    }
    if (!tip.isEmpty()) {
      action->setIconText(tip);
      action->setToolTip(tip);
    }
    action->setStatusTip(StatusPrompt(command));
    if (command.accelerator != nullptr) {
      const QList<QKeySequence> keys = QKeySequence::listFromString(QString::fromLatin1(command.accelerator));
      const bool menuNamesKey = command.menuLabel == nullptr || std::string_view(command.menuLabel).find('\t') !=
                                                                     std::string_view::npos;
      if (command.command == Command::CopyRows) {
        // Only the list copies rows; the filter line keeps its own Ctrl+C.
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        list->addAction(action);
      } else if (menuNamesKey) {
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);  // the key works whether or not a menu or button shows it
      } else {
        // A menu item whose label names no key shows none: the key is bound
        // beside the action instead of on it.
        for (const QKeySequence& key : keys) {
          auto* shortcut = new QShortcut(key, window);
          shortcut->setContext(Qt::WindowShortcut);
          connect(shortcut, &QShortcut::activated, this, [this, command = command.command] { emit keyPressed(command); });
        }
      }
    }
    if (command.hasButton) action->setIcon(CommandIcon(command.command));
    m_actions[static_cast<int>(command.command)] = action;
  }
  action(Command::ToggleToolBar)->setCheckable(true);
  action(Command::ToggleStatusBar)->setCheckable(true);
  action(Command::ToggleAutoReload)->setCheckable(true);
  action(Command::ToggleReopenLastSlot)->setCheckable(true);
  action(Command::ToggleFollowNewest)->setCheckable(true);
  action(Command::ToggleFollowNewest)->setObjectName(QStringLiteral("FollowNewestAction"));
  action(Command::ToggleWatch)->setObjectName(QStringLiteral("WatchAction"));
}

void CommandActions::createMenus(QMainWindow* window, QStyle* menuStyle) {
  for (int p = 0; p < MENU_POPUP_COUNT; ++p) {
    const MenuPopup& popup = MainMenu[p];
    QMenu* menu = window->menuBar()->addMenu(QString::fromUtf8(popup.label));
    for (int k = 0; k < popup.count; ++k) {
      if (popup.entries[k].separator) {
        menu->addSeparator();
      } else {
        menu->addAction(action(popup.entries[k].command));
      }
    }
    connect(menu, &QMenu::aboutToShow, this, &CommandActions::menuAboutToShow);
    menu->setStyle(menuStyle);  // grey items show their prompts too
    m_menus[p] = menu;
  }
}

void CommandActions::createToolBar(QMainWindow* window) {
  m_toolBar = new QToolBar(QStringLiteral("Toolbar"), window);
  m_toolBar->setObjectName(QStringLiteral("ToolBar"));
  m_toolBar->setIconSize(QSize(16, 15));
  m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
  m_toolBar->setMovable(true);
  m_toolBar->setFloatable(true);
  for (const MenuEntry& entry : ToolbarEntries) {
    if (entry.separator) {
      m_toolBar->addSeparator();
    } else {
      m_toolBar->addAction(action(entry.command));
    }
  }
  window->addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void CommandActions::createStatusBar(QMainWindow* window) {
  m_statusBar = window->statusBar();
  m_statusBar->setObjectName(QStringLiteral("StatusBar"));
  // The idle text sits in the message pane; a command's prompt covers it while
  // a menu item or button is highlighted.
  m_idleLabel = new QLabel(ui::fromUtf8(msg::kIdle), m_statusBar);
  m_idleLabel->setObjectName(QStringLiteral("IdleMessage"));
  m_statusBar->addWidget(m_idleLabel, 1);
  m_indicators = new LockKeyIndicators(m_statusBar);
}

QMenu* CommandActions::menu(int popup) const {
  return popup >= 0 && popup < MENU_POPUP_COUNT ? m_menus[popup] : nullptr;
}

QLabel* CommandActions::indicator(LockKey key) const { return m_indicators->indicator(key); }

}  // namespace velo::app

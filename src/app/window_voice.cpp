#include "window_voice.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace velo::app {

namespace {
const char* const kStatusBarName = "상태 표시줄";
}  // namespace

WindowVoice::WindowVoice(QStatusBar* statusBar, QToolBar* toolBar, QLineEdit* filterLine, QSet<QString> prompts,
                         QObject* parent)
    : QObject(parent), m_statusBar(statusBar), m_prompts(std::move(prompts)) {
  // The line's clear button is a tool button Qt adds for its clear action.
  for (QToolButton* button : filterLine->findChildren<QToolButton*>()) {
    if (button->accessibleName().isEmpty()) button->setAccessibleName(QStringLiteral("거르기 지우기"));
  }
  // The toolbar's toggle that shows the buttons a narrow window leaves out.
  if (auto* more = toolBar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
    more->setAccessibleName(QStringLiteral("도구 모음의 나머지 단추"));
  }
  m_statusBar->setAccessibleName(QString::fromUtf8(kStatusBarName));
  connect(m_statusBar, &QStatusBar::messageChanged, this, &WindowVoice::announce);
}

void WindowVoice::setCount(QLabel* count, const QString& text) {
  count->setText(text);
  count->setAccessibleName(QStringLiteral("보이는 장수 수 ") + text);
  count->setAccessibleDescription(text);
}

void WindowVoice::announce(const QString& message) {
  if (m_prompts.contains(message)) return;
  const QString name = message.isEmpty() ? QString::fromUtf8(kStatusBarName) : message;
  if (m_statusBar->accessibleName() == name) {
    // The same message again (a second reload) is news all the same.
    QAccessibleEvent event(m_statusBar, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    return;
  }
  m_statusBar->setAccessibleName(name);
}

}  // namespace velo::app

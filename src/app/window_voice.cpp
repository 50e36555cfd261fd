#include "window_voice.h"

#include "messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

namespace velo::app {

WindowVoice::WindowVoice(QToolBar* toolBar, QLineEdit* filterLine, QObject* parent) : QObject(parent) {
  // The line's clear button is a tool button Qt adds for its clear action.
  for (QToolButton* button : filterLine->findChildren<QToolButton*>()) {
    if (button->accessibleName().isEmpty()) button->setAccessibleName(QStringLiteral("거르기 지우기"));
  }
  // The toolbar's toggle that shows the buttons a narrow window leaves out.
  if (auto* more = toolBar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
    more->setAccessibleName(QStringLiteral("도구 모음의 나머지 단추"));
  }
}

void WindowVoice::setCount(QLabel* count, const QString& text) {
  count->setText(text);
  count->setAccessibleName(QString::fromUtf8(msg::kShownCountName) + QLatin1Char(' ') + text);
  count->setAccessibleDescription(text);
}

}  // namespace velo::app
